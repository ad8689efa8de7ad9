/*
 * Computes SHA-1 over input that may come in pieces, and builds HMAC from two such runs. Sha1State
 * gathers bytes into 64-byte blocks and mixes each full one into its five words; Finish() pads and
 * reads them out, after which the state must not be used again.
 */
#include "online/net/hmac_sha1.h"

#include <bit>
#include <cstdint>

namespace velmo {
namespace {

constexpr size_t kBlock = 64;

class Sha1State {
 public:
  void Update(std::string_view bytes) {
    for (const char byte : bytes) {
      m_block[m_filled++] = static_cast<unsigned char>(byte);
      if (m_filled == kBlock) Compress();
    }
    m_length += bytes.size();
  }

  std::array<unsigned char, 20> Finish() {
    // Taken before the padding, which Update() counts too.
    const uint64_t bits = m_length * 8;
    // Pads to 56 bytes of a block: a 3-byte message gets 0x80 and 52 zeros, while one of 60 runs
    // over into a second block. The explicit lengths matter, as a view of "\0" would otherwise be
    // empty.
    Update(std::string_view("\x80", 1));
    while (m_filled != kBlock - 8) Update(std::string_view("\0", 1));
    std::string tail(8, '\0');
    // Highest byte first: 3 bytes are 24 bits, so the tail ends in 0x18.
    for (int i = 0; i < 8; ++i) tail[i] = static_cast<char>(bits >> (56 - 8 * i));
    Update(tail);
    std::array<unsigned char, 20> digest{};
    for (size_t i = 0; i < digest.size(); ++i)
      digest[i] = static_cast<unsigned char>(m_h[i / 4] >> (24 - 8 * (i % 4)));
    return digest;
  }

 private:
  void Compress() {
    uint32_t w[80];
    for (int i = 0; i < 16; ++i) {
      w[i] = uint32_t{m_block[4 * i]} << 24 | uint32_t{m_block[4 * i + 1]} << 16 |
             uint32_t{m_block[4 * i + 2]} << 8 | uint32_t{m_block[4 * i + 3]};
    }
    for (int i = 16; i < 80; ++i) w[i] = std::rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    uint32_t a = m_h[0], b = m_h[1], c = m_h[2], d = m_h[3], e = m_h[4];
    for (int i = 0; i < 80; ++i) {
      uint32_t f, k;
      if (i < 20) {
        f = (b & c) | (~b & d), k = 0x5A827999;
      } else if (i < 40) {
        f = b ^ c ^ d, k = 0x6ED9EBA1;
      } else if (i < 60) {
        f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDC;
      } else {
        f = b ^ c ^ d, k = 0xCA62C1D6;
      }
      // SHA-1 adds modulo 2^32, which is how uint32_t wraps.
      const uint32_t next = std::rotl(a, 5) + f + e + k + w[i];
      // Shifted from the far end, so that each word takes its neighbour's old value.
      e = d, d = c, c = std::rotl(b, 30), b = a, a = next;
    }
    m_h[0] += a, m_h[1] += b, m_h[2] += c, m_h[3] += d, m_h[4] += e;
    m_filled = 0;
  }

  uint32_t m_h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  unsigned char m_block[kBlock]{};
  size_t m_filled = 0;
  uint64_t m_length = 0;  // in bytes
};

}  // namespace

std::array<unsigned char, 20> Sha1(std::string_view bytes) {
  Sha1State state;
  state.Update(bytes);
  return state.Finish();
}

std::string HmacSha1(std::string_view key, std::string_view message) {
  std::string block(kBlock, '\0');
  // A key of exactly 64 bytes is used as it is; a longer one becomes its 20-byte digest, followed
  // by zeros.
  if (key.size() > kBlock) {
    const auto digest = Sha1(key);
    std::copy(digest.begin(), digest.end(), block.begin());
  } else {
    std::copy(key.begin(), key.end(), block.begin());
  }
  std::string inner = block, outer = block;
  for (size_t i = 0; i < kBlock; ++i) inner[i] ^= 0x36, outer[i] ^= 0x5C;
  Sha1State innerState;
  innerState.Update(inner);
  innerState.Update(message);
  const auto innerDigest = innerState.Finish();
  Sha1State outerState;
  outerState.Update(outer);
  outerState.Update(std::string_view(reinterpret_cast<const char*>(innerDigest.data()), innerDigest.size()));
  const auto digest = outerState.Finish();
  return {digest.begin(), digest.end()};
}

}  // namespace velmo
