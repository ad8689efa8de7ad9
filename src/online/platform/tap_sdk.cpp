/*
 * Reads the login kit's JSON text into a profile or a token, giving nothing when the one required
 * field is missing or is not a string.
 */
#include "online/platform/tap_sdk.h"

#include <nlohmann/json.hpp>

namespace velmo {
namespace {

nlohmann::json Read(const std::string& json) {
  // The `false` turns parse exceptions off: bad text gives a discarded value, which is not an
  // object and so becomes null.
  nlohmann::json entry = nlohmann::json::parse(json, nullptr, false);
  return entry.is_object() ? entry : nlohmann::json();
}

std::optional<std::string> Text(const nlohmann::json& entry, const char* key) {
  // On a null entry `find` gives `end()`, so text that failed to parse needs no check of its own.
  const auto found = entry.find(key);
  if (found == entry.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace

std::optional<TapProfile> TapSdk::ProfileFromJson(const std::string& json) {
  const nlohmann::json entry = Read(json);
  std::optional<std::string> openid = Text(entry, "openid");
  if (!openid) return std::nullopt;
  return TapProfile{.openid = std::move(*openid), .name = Text(entry, "name").value_or("")};
}

std::optional<AccessToken> TapSdk::TokenFromJson(const std::string& json) {
  const nlohmann::json entry = Read(json);
  std::optional<std::string> token = Text(entry, "access_token");
  if (!token) return std::nullopt;
  return AccessToken{.accessToken = std::move(*token), .macKey = Text(entry, "mac_key").value_or("")};
}

}  // namespace velmo
