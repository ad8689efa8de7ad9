#pragma once

#include <string>
#include <string_view>

namespace velmo {

// Beside a picture that lists show, a copy at half its size, for screens on which the lists show it at less
// than that.
inline std::string CardPicture(std::string_view picture) { return std::string(picture) + "_Card"; }

}  // namespace velmo
