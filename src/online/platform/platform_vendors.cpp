#include "online/platform/platform_vendors.h"

#include <utility>

#include "engine/service.h"
#include "online/platform/local/stand_ins.h"

namespace velmo {

PlatformVendors& Vendors() {
  PlatformVendors& vendors = Service<PlatformVendors>();
  if (std::exchange(vendors.standInsPut, true)) return vendors;
  if (!vendors.tapSdk) vendors.tapSdk = StandIns::MakeTapSdk();
  if (!vendors.antiAddictionKit) vendors.antiAddictionKit = StandIns::MakeAntiAddictionKit();
  if (!vendors.adSdk) vendors.adSdk = StandIns::MakeAdSdk();
  if (vendors.javaClasses.empty()) StandIns::AddJavaClasses(vendors);
  return vendors;
}

}  // namespace velmo
