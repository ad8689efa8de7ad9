#pragma once

#include <string>

#include "online/platform/login_info.h"

namespace velmo {

// A service, which the application fills before the fronts are made: the channel, and the identifiers and
// keys of the outside services.
struct PlatformSettings {
  PackType packType = PackType::TapTap;

  std::string tapTapClientId = "9TKE22P8QHrnnZwYVc";
  std::string tapTapClientToken = "Qm7tLzR2pXcV9nYbH4dKfW8sJ3gTaE6uPq5NvBxZ";
  std::string tapTapServerUrl = "https://tds.velmo.invalid";  // the local stand-in calls nothing
  // Of TapTap's open services, which a developer's token check asks.
  std::string tapTapOpenApiHost = "openapi.velmo.invalid";
  std::string xiaoMiAppId = "7311948506437185120";
  std::string xiaoMiAppKey = "8160937415286";
  // Every platform user is registered on the user server with it.
  std::string sdkUserPassword = "807935";

  std::string adCodeId = "318026759";
  std::string adAppId = "8140976";
  std::string uMengAppKey = "a3b7d90c1e5f4a28b6c0d47e";

  // What the local anti-addiction check answers every login with: 500 lets the player in.
  int antiAddictionCode = 500;
};

}  // namespace velmo
