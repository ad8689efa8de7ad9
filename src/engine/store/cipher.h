#pragma once

#include <optional>
#include <string>
#include <string_view>

// Authenticated encryption of short texts, from any thread. Keys and sealed texts are raw bytes.
namespace velmo::Cipher {

std::string NewKey();
bool IsKey(std::string_view bytes);

// The label is not stored, but only the same label opens the text again: it ties a value to its place.
std::string Seal(std::string_view key, std::string_view label, std::string_view plain);
// Nothing when the key or the label differs, or a byte has been changed.
std::optional<std::string> Open(std::string_view key, std::string_view label, std::string_view sealed);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace velmo::Cipher
