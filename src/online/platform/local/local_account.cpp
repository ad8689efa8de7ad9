/*
 * Keeps one JSON object on disk with an entry for each platform, holding its open id and sign-in
 * flag. Every call reads the file afresh, and a change writes the whole of it back, so entries of
 * other platforms survive.
 */
#include "online/platform/local/local_account.h"

#include <sodium.h>

#include <nlohmann/json.hpp>

#include "engine/base/file.h"
#include "engine/engine.h"

namespace velmo::LocalAccount {
namespace {

constexpr std::size_t kIdBytes = 16;

std::string FilePath() { return Engine::Current().Settings().dataFolder + "/local-platform-accounts.json"; }

nlohmann::json Read() {
  // A missing file reads as an empty object. Parsing is told not to throw, so broken text gives a
  // value that is no object and also counts as empty.
  nlohmann::json accounts = nlohmann::json::parse(ReadFile(FilePath()).value_or("{}"), nullptr, false);
  return accounts.is_object() ? accounts : nlohmann::json::object();
}

void Write(const nlohmann::json& accounts) { ReplaceFile(FilePath(), accounts.dump(2), Readers::Owner); }

nlohmann::json& Entry(nlohmann::json& accounts, std::string_view platform) {
  nlohmann::json& entry = accounts[std::string(platform)];
  if (!entry.is_object()) entry = nlohmann::json::object();
  return entry;
}

}  // namespace

std::string NewSecret() {
  unsigned char bytes[kIdBytes];
  randombytes_buf(bytes, sizeof bytes);
  // Each byte takes two digits and the text ends with a null: 16 bytes need 33 characters.
  char hex[kIdBytes * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  return hex;
}

std::string OpenId(std::string_view platform) {
  nlohmann::json accounts = Read();
  nlohmann::json& entry = Entry(accounts, platform);
  // An id that is missing or not a string is replaced and saved at once, so later calls return the
  // same one.
  if (!entry.contains("openId") || !entry["openId"].is_string()) {
    entry["openId"] = NewSecret();
    Write(accounts);
  }
  return entry["openId"].get<std::string>();
}

bool IsSignedIn(std::string_view platform) {
  nlohmann::json accounts = Read();
  return Entry(accounts, platform).value("signedIn", false);
}

void SetSignedIn(std::string_view platform, bool signedIn) {
  nlohmann::json accounts = Read();
  Entry(accounts, platform)["signedIn"] = signedIn;
  Write(accounts);
}

}  // namespace velmo::LocalAccount
