/*
 * Encodes with libsodium, whose length includes a closing null: 3 bytes need 5, of which the
 * string keeps 4.
 */
#include "online/net/base64.h"

#include <sodium.h>

namespace velmo {

std::string ToBase64(std::string_view bytes) {
  std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL) - 1, '\0');
  sodium_bin2base64(text.data(), text.size() + 1, reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  return text;
}

}  // namespace velmo
