/*
 * Seals texts with a single key, held in m_key once it is known, and passes them on as Base64.
 * Encrypt looks for a kept key and makes one if there is none; Decrypt only looks, since a new key
 * could not open an older text.
 */
#include "engine/store/protected_store.h"

#include "engine/base/file.h"
#include "engine/engine.h"
#include "engine/store/cipher.h"
#include "engine/store/keyring.h"

namespace velmo {
namespace {

constexpr std::string_view kLabel = "protected";

const EngineSettings& Settings() { return Engine::Current().Settings(); }

std::string KeyFile() { return Settings().dataFolder + "/protected.key"; }

}  // namespace

ProtectedStore& Protected() { return Service<ProtectedStore>(); }

std::string ProtectedStore::Encrypt(std::string_view plain) {
  if (!Cipher::IsKey(m_key)) FindKey();
  if (!Cipher::IsKey(m_key)) MakeKey();
  return Cipher::ToBase64(Cipher::Seal(m_key, kLabel, plain));
}

std::optional<std::string> ProtectedStore::Decrypt(std::string_view encrypted) {
  const std::optional<std::string> sealed = Cipher::FromBase64(encrypted);
  if (!sealed || sealed->empty()) return std::nullopt;
  if (!Cipher::IsKey(m_key)) FindKey();
  return Cipher::Open(m_key, kLabel, *sealed);
}

// The file comes first: where there is one, it was made after the keyring had last failed to answer.
void ProtectedStore::FindKey() {
  std::optional<std::string> text = ReadFile(KeyFile());
  if (!text && Settings().useKeyring) text = Keyring::Find(Settings().dataFolder);
  m_key = Cipher::FromBase64(text.value_or("")).value_or("");
}

void ProtectedStore::MakeKey() {
  const std::string key = Cipher::NewKey();
  const std::string text = Cipher::ToBase64(key);
  // The keyring is passed over while a key file exists: FindKey reads the file first and would not
  // see the new key.
  const bool inKeyring =
      Settings().useKeyring && !FileExists(KeyFile()) && Keyring::Keep(Settings().dataFolder, text);
  if (!inKeyring) ReplaceFile(KeyFile(), text, Readers::Owner);
  // Set last, so that if keeping the key throws, nothing gets encrypted with a key that was not
  // kept.
  m_key = key;
}

}  // namespace velmo
