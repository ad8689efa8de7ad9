#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmo {

// Encrypts what must not rest on the device in the clear. Its key is made on first use and kept by the
// desktop's Secret Service where one answers, else in a file that only its owner can read. Main thread only.
class ProtectedStore {
 public:
  // Gives printable text, fit for a preference. Fails when no key can be kept anywhere.
  std::string Encrypt(std::string_view plain);
  // Nothing for a text that was not encrypted here, or whose key is lost.
  std::optional<std::string> Decrypt(std::string_view encrypted);

 private:
  void FindKey();
  void MakeKey();

  std::string m_key;
};

ProtectedStore& Protected();

}  // namespace velmo
