/*
 * Turns Unix time into a calendar date, or 1 January 1970 when the conversion fails.
 */
#include "engine/base/date.h"

#include <ctime>

namespace velmo {

Date LocalDate(std::int64_t unixSeconds) {
  const std::time_t time = unixSeconds;
  std::tm local{};
  if (!localtime_r(&time, &local)) return {};
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace velmo
