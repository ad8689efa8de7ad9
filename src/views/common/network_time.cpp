/*
 * Asks the time service for the present moment, checking once a frame until the request is done. A
 * readable reply sets the day before `action` runs; anything else leads to the toast and the
 * delayed offline call.
 */
#include "views/common/network_time.h"

#include <charconv>

#include "data/player/day_key.h"
#include "engine/host/web_request.h"
#include "views/common/links.h"
#include "views/common/toast.h"

namespace velmo::ViewCommonElement {
namespace {

// The reply is two characters and then the milliseconds since 1970.
std::optional<std::int64_t> ReadUnixSeconds(std::string_view reply) {
  std::int64_t milliseconds = 0;
  // Parsing stops where the number ends, so "ab5999;" gives 5999 milliseconds and then 5 seconds.
  if (reply.size() <= 2 || std::from_chars(reply.begin() + 2, reply.end(), milliseconds).ec != std::errc())
    return {};
  return milliseconds / 1000;
}

}  // namespace

Routine GetTime(std::function<void()> action, std::function<void()> offLineAction) {
  const WebRequest request(Links().timeService + "/cgi-bin/gts/time5a.pr?a=1");
  while (!request.IsDone()) co_await NextFrame();

  if (const std::optional<std::int64_t> now = ReadUnixSeconds(request.Body())) {
    GetTime(*now);
    action();
  } else {
    Toast(120);
    co_await Seconds(2);
    offLineAction();
  }
}

}  // namespace velmo::ViewCommonElement
