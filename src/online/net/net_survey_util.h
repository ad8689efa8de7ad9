#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The byte scrambler. It hides nothing from anyone who tries: that is what TLS is for.
namespace velmo::NetSurveyUtil {

// Each of 0 to 7 once.
using Permutation = std::array<std::uint8_t, 8>;

// The session's key, which follows its token; a token of less than eight bytes leaves it as it is.
const Permutation& Key();
void SetKey(std::string_view token);

// Permutes the bytes of each whole block of eight, and the bits of every byte.
void Encrypt(std::span<char> data, const Permutation& key = Key());
void Decrypt(std::span<char> data, const Permutation& key = Key());

}  // namespace velmo::NetSurveyUtil
