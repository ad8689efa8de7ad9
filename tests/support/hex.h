#pragma once

#include <string>

namespace velmo {

// The bytes that the digits spell; blanks are for the reader.
inline std::string Hex(std::string digits) {
  std::erase(digits, ' ');
  std::string bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2)
    bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  return bytes;
}

}  // namespace velmo
