#include "online/platform/platform_vendors.h"

#include <utility>

#include "engine/service.h"
#include "online/platform/local/stand_ins.h"

namespace velmo {

PlatformVendors& Vendors() {
  PlatformVendors& vendors = Service<PlatformVendors>();
  if (!vendors.tapSdk) vendors.tapSdk = StandIns::MakeTapSdk();
  if (!vendors.antiAddictionKit) vendors.antiAddictionKit = StandIns::MakeAntiAddictionKit();
  if (!vendors.adSdk) vendors.adSdk = StandIns::MakeAdSdk();
  if (!std::exchange(vendors.javaClassesPut, true)) StandIns::AddJavaClasses(vendors);
  return vendors;
}

}  // namespace velmo
