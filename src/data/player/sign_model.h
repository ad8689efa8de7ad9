#pragma once

#include <cstdint>
#include <span>

#include "core/singleton.h"

namespace velmo {

// Where the player stands in the seven-day sign-in, as of the server's last word on it.
class SignModel : public Singleton<SignModel> {
 public:
  // The times of the sign-ins and the server's time now, in Unix seconds.
  void S2C_UpdateSign(std::span<const std::int64_t> signs, std::int64_t serverNow);

  int SignCount() const { return m_count; }
  bool TodaySign() const { return m_today; }
  bool IndexIsSign(int index) const { return index < m_count; }

 private:
  int m_count = 0;
  bool m_today = false;
};

}  // namespace velmo
