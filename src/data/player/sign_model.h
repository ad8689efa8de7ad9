#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/singleton.h"

namespace velmo {

// Where the player stands in the seven-day sign-in, as of the server's last word on it.
class SignModel : public Singleton<SignModel> {
 public:
  // The times of the sign-ins and the server's time now, in Unix seconds.
  void S2C_UpdateSign(std::span<const std::int64_t> signs, std::int64_t serverNow);
  // When the day turns over, the sign-in of the day before stops counting as today's.
  void FollowDay(std::int64_t serverNow);

  int SignCount() const { return static_cast<int>(m_signs.size()); }
  bool TodaySign() const { return m_today; }
  bool IndexIsSign(int index) const { return index < SignCount(); }

 private:
  std::vector<std::int64_t> m_signs;
  bool m_today = false;
};

}  // namespace velmo
