#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace velmo {

// A fault in content or in the calling code. The frame logs it with the name of the object whose callback
// threw, and goes on.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw Error(fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace velmo
