/*
 * Scrambles bytes in place by one permutation of eight, used both for the places in a block and
 * for the bits in a byte.
 */
#include "online/net/net_survey_util.h"

#include <algorithm>
#include <random>

#include "engine/service.h"

namespace velmo::NetSurveyUtil {
namespace {

constexpr std::size_t kBlock = 8;

struct SessionKey {
  Permutation key{0, 1, 2, 3, 4, 5, 6, 7};
};

char PermuteBits(char byte, const Permutation& key) {
  unsigned bits = 0;
  // Bit `bit` of the result is bit key[bit] of the input: if key[0] is 5, 0x20 becomes 0x01.
  for (std::size_t bit = 0; bit < kBlock; ++bit) bits |= (byte >> key[bit] & 1) << bit;
  return static_cast<char>(bits);
}

}  // namespace

const Permutation& Key() { return Service<SessionKey>().key; }

void SetKey(std::string_view token) {
  if (token.size() < kBlock) return;
  std::seed_seq seed(token.begin(), token.end());
  // Starts from the identity order, so the key depends on the token alone and not on the key
  // before it.
  SessionKey made;
  std::ranges::shuffle(made.key, std::minstd_rand(seed));
  Service<SessionKey>() = made;
}

void Encrypt(std::span<char> data, const Permutation& key) {
  // Of 20 bytes, two blocks are reordered; the last four keep their places and only have their
  // bits permuted.
  for (std::size_t start = 0; start + kBlock <= data.size(); start += kBlock) {
    // Gathered aside, since writing in place would overwrite bytes still to be read.
    std::array<char, kBlock> block;
    for (std::size_t i = 0; i < kBlock; ++i) block[i] = data[start + key[i]];
    std::ranges::copy(block, data.begin() + start);
  }
  for (char& byte : data) byte = PermuteBits(byte, key);
}

void Decrypt(std::span<char> data, const Permutation& key) {
  Permutation inverse;
  // If key[0] is 5, inverse[5] is 0. Encrypting with the inverse undoes both steps, whose order
  // does not matter because every byte gets the same bit permutation.
  for (std::uint8_t i = 0; i < kBlock; ++i) inverse[key[i]] = i;
  Encrypt(data, inverse);
}

}  // namespace velmo::NetSurveyUtil
