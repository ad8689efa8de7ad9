#include "online/platform/saved_login.h"

#include "core/player_utility.h"
#include "engine/store/cipher.h"
#include "engine/store/protected_store.h"

namespace velmo::SavedLogin {
namespace {

// A nonce and a tag: no password that a player types is sealed text this long.
constexpr std::size_t kSealOverhead = 24 + 16;

bool LooksSealed(std::string_view stored) {
  const std::optional<std::string> bytes = Cipher::FromBase64(stored);
  return bytes && bytes->size() >= kSealOverhead;
}

}  // namespace

bool Exists() { return PlayerUtility::HasKey(GlobalDefine::kKeyLoginState); }

std::string UserName() { return PlayerUtility::GetString(GlobalDefine::kKeyUserName); }

std::string PassWord() {
  const std::string stored = PlayerUtility::GetString(GlobalDefine::kKeyPassWord);
  if (stored.empty()) return "";
  if (std::optional<std::string> plain = Protected().Decrypt(stored)) return *plain;
  // Sealed under a key that is lost, or kept in the clear by an earlier build.
  return LooksSealed(stored) ? "" : stored;
}

int Type() { return PlayerUtility::GetInt(GlobalDefine::kKeyLoginState, -1); }

void SetUserName(const std::string& name) { PlayerUtility::SetString(GlobalDefine::kKeyUserName, name); }

void SetPassWord(const std::string& password) {
  PlayerUtility::SetString(GlobalDefine::kKeyPassWord, password.empty() ? "" : Protected().Encrypt(password));
}

void Save(const LoginInfo& info) {
  SetUserName(info.OpenId);
  SetPassWord(info.Token);
  PlayerUtility::SetInt(GlobalDefine::kKeyLoginState, info.LoginType);
}

void Clear() {
  for (const char* key :
       {GlobalDefine::kKeyUserName, GlobalDefine::kKeyPassWord, GlobalDefine::kKeyLoginState})
    PlayerUtility::DeleteKey(key);
}

}  // namespace velmo::SavedLogin
