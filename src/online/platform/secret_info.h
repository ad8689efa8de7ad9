#pragma once

#include <string>
#include <string_view>

#include "online/net/base64.h"

// Small encodings of text.
namespace velmo::SecretInfo {

// Of the UTF-8 bytes, as 32 lowercase hexadecimal digits.
std::string ToMd5(std::string_view text);
// Standard Base64 of the UTF-8 bytes.
inline std::string ToBase64(std::string_view text) { return velmo::ToBase64(text); }
// A text with "%" in it is only percent-decoded; any other is read as Base64, and gives "" when it is not.
std::string FromBase64(std::string_view text);

}  // namespace velmo::SecretInfo
