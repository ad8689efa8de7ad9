#pragma once

#include <compare>
#include <cstdint>

namespace velmo {

struct Date {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;

  auto operator<=>(const Date&) const = default;
};

// In the device's time zone, with the offset that it has at that instant.
Date LocalDate(std::int64_t unixSeconds);

}  // namespace velmo
