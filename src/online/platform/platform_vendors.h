#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "online/platform/ad_sdk.h"
#include "online/platform/android_bridge.h"
#include "online/platform/anti_addiction_kit.h"
#include "online/platform/tap_sdk.h"

namespace velmo {

// A service: the outside kits and plugins that the platform layer speaks to. Each is the local stand-in until
// something else is put in its place, before the fronts are made.
struct PlatformVendors {
  std::shared_ptr<TapSdk> tapSdk;
  std::shared_ptr<AntiAddictionKit> antiAddictionKit;
  std::shared_ptr<AdSdk> adSdk;
  // The Android plugins by Java class name, each making its instance.
  std::map<std::string, std::function<std::shared_ptr<JavaObject>()>, std::less<>> javaClasses;
  // Else the first call adds the stand-in plugins to the classes.
  bool javaClassesPut = false;
};

// Puts a stand-in in every place that is still empty.
PlatformVendors& Vendors();

}  // namespace velmo
