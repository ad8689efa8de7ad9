/*
 * Computes the MD5 digest of a text, and decodes a text that holds either percent escapes or
 * Base64. The digest pads a copy of the text to whole 64-byte blocks, folds each block into four
 * running words, and prints those words as hexadecimal. Everything works on raw bytes, and no
 * state is kept between calls.
 */
#include "online/platform/secret_info.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <cstdint>

#include "engine/store/cipher.h"

namespace velmo::SecretInfo {
namespace {

// The per-round shifts and the sines' constants of the message digest.
constexpr std::array<int, 16> kShifts = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};
constexpr std::array<std::uint32_t, 64> kSines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// Reads four bytes with the lowest first, so 01 02 03 04 gives 0x04030201. The cast keeps a byte
// of 0x80 or more from being sign-extended over the others. The caller must keep `at + 3` inside
// the text.
std::uint32_t Word(const std::string& bytes, std::size_t at) {
  std::uint32_t word = 0;
  for (int i = 3; i >= 0; --i) word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
  return word;
}

int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

// "%41" becomes 4 * 16 + 1 = 65, which is "A". An escape that is cut short or has a bad digit,
// such as "%4" or "%zz", is copied as it stands.
std::string PercentDecoded(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int high = i + 2 < text.size() && text[i] == '%' ? HexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
    if (low >= 0) {
      plain += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

}  // namespace

std::string ToMd5(std::string_view text) {
  std::string message(text);
  // Taken before the padding, because the digest must hold the length of the text alone.
  const std::uint64_t bits = message.size() * 8;
  // One 0x80 byte, zeros up to 56 modulo 64, then the bit count in eight bytes, lowest first.
  // "abc" fills one block: 3 + 1 + 52 + 8 = 64. A text of 56 bytes has no room left for the count
  // and grows to 128.
  message += '\x80';
  while (message.size() % 64 != 56) message += '\0';
  for (int i = 0; i < 8; ++i) message += static_cast<char>(bits >> (8 * i));

  std::array<std::uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  for (std::size_t block = 0; block < message.size(); block += 64) {
    auto [a, b, c, d] = state;
    for (int step = 0; step < 64; ++step) {
      const int round = step / 16;
      const std::uint32_t mixed = round == 0   ? (b & c) | (~b & d)
                                  : round == 1 ? (d & b) | (~d & c)
                                  : round == 2 ? b ^ c ^ d
                                               : c ^ (b | ~d);
      // Each round reads the block's 16 words in its own order: step 17, in round 1, takes word (5
      // * 17 + 1) % 16 = 6.
      const int word = round == 0   ? step
                       : round == 1 ? (5 * step + 1) % 16
                       : round == 2 ? (3 * step + 5) % 16
                                    : (7 * step) % 16;
      const std::uint32_t sum = a + mixed + kSines[step] + Word(message, block + 4 * word);
      a = d;
      d = c;
      c = b;
      b += std::rotl(sum, kShifts[round * 4 + step % 4]);
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
  }

  std::string hex;
  for (const std::uint32_t word : state) {
    // Lowest byte first, so the word 0x67452301 prints as "01234567".
    for (int i = 0; i < 4; ++i) hex += fmt::format("{:02x}", (word >> (8 * i)) & 0xff);
  }
  return hex;
}

std::string FromBase64(std::string_view text) {
  // "%" is not in the Base64 alphabet, so finding one settles which decoding applies.
  if (text.find('%') != std::string_view::npos) return PercentDecoded(text);
  return Cipher::FromBase64(text).value_or("");
}

}  // namespace velmo::SecretInfo
