/*
 * Keeps the sign-in times as sent and derives from them whether one falls on the server's current
 * date.
 */
#include "data/player/sign_model.h"

#include <algorithm>

#include "data/messages/logic_messages.h"
#include "engine/base/date.h"

namespace velmo {

void SignModel::S2C_UpdateSign(std::span<const std::int64_t> signs, std::int64_t serverNow) {
  m_signs.assign(signs.begin(), signs.end());
  FollowDay(serverNow);
}

void SignModel::FollowDay(std::int64_t serverNow) {
  m_today = std::ranges::any_of(m_signs, [today = LocalDate(serverNow)](std::int64_t time) {
    // Times before kSignStartTime cannot count as today's, though SignCount still includes them.
    return time >= UserCmd::kSignStartTime && LocalDate(time) == today;
  });
}

}  // namespace velmo
