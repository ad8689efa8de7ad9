#pragma once

#include <string>

namespace velmo {

// How this build's players log in: the `--channel` setting.
enum class PackType { Account = 0, TapTap = 1, XiaoMi = 2 };

// What kind of login one attempt is. The servers see it as a number.
enum class LoginType { AccountPassword = 0, TapTapSDK = 1, XiaoMiSDK = 2 };

// Every login sends this in place of the player's mobile number, which the game never asks for.
inline constexpr char kPlaceholderPhone[] = "13800000000";

// One login attempt.
struct LoginInfo {
  std::string OpenId;  // the account's name, or the platform's open id
  std::string Token;   // the account's password; for a platform user the registration password, or empty
  std::string NickName;
  std::string Phone;
  int LoginType = 0;  // a `LoginType`

  static LoginInfo Create(int type, std::string openId, std::string token, std::string name,
                          std::string phone) {
    return {std::move(openId), std::move(token), std::move(name), std::move(phone), type};
  }
};

}  // namespace velmo
