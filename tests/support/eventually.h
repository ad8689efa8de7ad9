#pragma once

#include <unistd.h>

#include "engine/base/steady_clock.h"

namespace velmo {

// Whether another thread makes the condition hold within ten real seconds.
inline bool Eventually(auto condition) {
  const double deadline = SteadySeconds() + 10;
  while (!condition()) {
    if (SteadySeconds() > deadline) return false;
    usleep(1000);
  }
  return true;
}

}  // namespace velmo
