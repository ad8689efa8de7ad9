#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmo {

// SHA-1 and its HMAC, for a peer that signs with them; none of our libraries offers it. Not for secrets of
// our own: SHA-1 is broken for collisions.
std::array<unsigned char, 20> Sha1(std::string_view bytes);
// Twenty raw bytes.
std::string HmacSha1(std::string_view key, std::string_view message);

}  // namespace velmo
