/*
 * Turns successive readings of a monotonic clock into real and game time, which move only in
 * BeginFrame.
 */
#include "engine/host/time.h"

#include <algorithm>

#include "engine/host/host.h"
#include "engine/service.h"

namespace velmo::Time {
namespace {

constexpr double kLongestStep = 1.0 / 3;

struct Clocks {
  // Read when the clocks are made, so the first step counts from there and not from the clock's
  // own zero.
  double hostSeconds = CurrentHost().MonotonicSeconds();
  double real = 0;
  double realDelta = 0;
  double game = 0;
  double gameDelta = 0;
  float scale = 1;
  std::uint64_t frame = 0;
};

}  // namespace

double Now() { return Service<Clocks>().game; }
float Delta() { return static_cast<float>(Service<Clocks>().gameDelta); }
float Scale() { return Service<Clocks>().scale; }
void SetScale(float scale) { Service<Clocks>().scale = std::max(scale, 0.0f); }
double Real() { return Service<Clocks>().real; }
float RealDelta() { return static_cast<float>(Service<Clocks>().realDelta); }
std::uint64_t Frame() { return Service<Clocks>().frame; }

void BeginFrame(double hostSeconds) {
  Clocks& clocks = Service<Clocks>();
  clocks.realDelta = std::max(hostSeconds - clocks.hostSeconds, 0.0);
  // A hitch of 2 s at scale 0.5 moves game time by 1/3 * 0.5, about 0.17 s, while real time moves
  // by the full 2 s.
  clocks.gameDelta = std::min(clocks.realDelta, kLongestStep) * clocks.scale;
  clocks.hostSeconds = hostSeconds;
  clocks.real += clocks.realDelta;
  clocks.game += clocks.gameDelta;
  ++clocks.frame;
}

}  // namespace velmo::Time
