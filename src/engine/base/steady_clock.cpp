/*
 * Reads the system's steady clock, which setting the date does not move.
 */
#include "engine/base/steady_clock.h"

#include <chrono>

namespace velmo {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace velmo
