/*
 * Declares the Base64 encoder, which accepts bytes of any value.
 */
#pragma once

#include <string>
#include <string_view>

namespace velmo {

std::string ToBase64(std::string_view bytes);

}  // namespace velmo
