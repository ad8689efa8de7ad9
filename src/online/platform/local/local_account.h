#pragma once

#include <string>
#include <string_view>

// The account that a local stand-in signs in with: a random 128-bit open id for each platform, kept in the
// data folder with whether the platform's own cache still holds the sign-in. Main thread only.
namespace velmo::LocalAccount {

// Made on first use.
std::string OpenId(std::string_view platform);
bool IsSignedIn(std::string_view platform);
void SetSignedIn(std::string_view platform, bool signedIn);
// 32 hexadecimal digits, for a session or a token that lives in memory only.
std::string NewSecret();

}  // namespace velmo::LocalAccount
