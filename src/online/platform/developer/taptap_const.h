#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/routine.h"
#include "online/platform/tap_sdk.h"

// For a developer: asks TapTap's profile service with the token of a platform login, to see that the token
// holds. The game never asks.
namespace velmo::TaptapConst {

inline constexpr char kProfilePath[] = "/account/profile/v1";
inline constexpr char kClientIdKey[] = "client_id";
inline constexpr char kNonce[] = "kzqvf";
inline constexpr int kPort = 443;

// The "Authorization" header for a GET of `pathAndQuery` at `host`, at Unix second `ts`.
std::string Authorization(const AccessToken& token, std::int64_t ts, const std::string& pathAndQuery,
                          const std::string& host);

using Result = std::function<void(bool ok, const std::string& text)>;

// With the reply text, or with the error. Run it on a component of its caller's.
Routine CheckProfile(AccessToken token, Result result);

}  // namespace velmo::TaptapConst
