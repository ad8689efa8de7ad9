#pragma once

#include <memory>

#include "online/platform/platform_vendors.h"

// The local stand-ins for the outside kits and plugins. They contact no one, and their windows say that they
// are local.
namespace velmo::StandIns {

std::shared_ptr<TapSdk> MakeTapSdk();
std::shared_ptr<AntiAddictionKit> MakeAntiAddictionKit();
std::shared_ptr<AdSdk> MakeAdSdk();
// The Xiaomi login plugin, and the analytics plugin, which writes each call to the debug log.
void AddJavaClasses(PlatformVendors& vendors);

}  // namespace velmo::StandIns
