/*
 * Holds the day key in a service that both functions share: GetTime overwrites the text that
 * currentData returns by reference.
 */
#include "data/player/day_key.h"

#include <fmt/core.h>

#include "engine/base/date.h"
#include "engine/service.h"

namespace velmo::ViewCommonElement {
namespace {

struct DayKey {
  std::string text;
};

}  // namespace

const std::string& currentData() { return Service<DayKey>().text; }

void GetTime(std::int64_t unixSeconds) {
  const Date date = LocalDate(unixSeconds);
  // Zero padding turns 5 March 2024 into 20240305.
  Service<DayKey>().text = fmt::format("{:04}{:02}{:02}", date.year, date.month, date.day);
}

}  // namespace velmo::ViewCommonElement
