#include "bake/motion/timeline.h"

#include <algorithm>

namespace velmo::bake {
namespace {

// The two keys around a moment, and their neighbours.
using Stretch = std::array<Timeline::Key, 4>;

Stretch StretchFrom(const Timeline& timeline, int first) {
  const int last = static_cast<int>(timeline.keys.size()) - 1;
  Stretch stretch;
  for (int index = first - 1; Timeline::Key & key : stretch) {
    const int round = index < 0 ? -1 : index > last ? 1 : 0;
    key = timeline.keys[timeline.cycle ? index - round * last : index - round];
    key.time += round * timeline.Length();
    ++index;
  }
  return stretch;
}

// Limbs that are held otherwise than in the key `ruling` stand still instead.
void KeepHoldsOf(Stretch& stretch, int ruling) {
  for (std::size_t name = 0; name < stretch[0].pose.limbs.size(); ++name) {
    const auto limb = [&](int key) -> Limb& { return stretch[key].pose.limbs[name]; };
    if (limb(1).hold != limb(2).hold) limb(0) = limb(1) = limb(2) = limb(3) = Limb(limb(ruling));
    if (limb(0).hold != limb(1).hold) limb(0) = limb(1);
    if (limb(3).hold != limb(2).hold) limb(3) = limb(2);
  }
}

float SlopeBetween(float before, float after) {
  if (before * after <= 0) return 0;
  return std::copysign(
      std::min({std::abs(before + after) * 0.6f, 2.5f * std::abs(before), 2.5f * std::abs(after)}), after);
}

KeyPose Ease(Stretch stretch, int ruling, float t) {
  KeepHoldsOf(stretch, ruling);
  std::array<std::vector<float*>, 4> numbers;
  for (int key = 0; key < 4; ++key) numbers[key] = stretch[key].pose.Numbers();
  const auto span = [&](int key) { return stretch[key + 1].time - stretch[key].time; };
  for (std::size_t i = 0; i < numbers[0].size(); ++i) {
    const auto slope = [&](int key) { return (*numbers[key + 1][i] - *numbers[key][i]) / span(key); };
    const float out = SlopeBetween(slope(0), slope(1)) - slope(1);
    const float in = SlopeBetween(slope(1), slope(2)) - slope(1);
    *numbers[1][i] += span(1) * t * (slope(1) + (1 - t) * ((1 - t) * out - t * in));
  }
  return stretch[1].pose;
}

}  // namespace

Timeline::Moment Timeline::At(float time) const {
  time = cycle ? glm::mod(time, Length()) : std::clamp(time, 0.0f, Length());
  const auto next = std::ranges::upper_bound(keys.begin() + 1, keys.end() - 1, time, {}, &Key::time);
  const float t = (time - next[-1].time) / (next->time - next[-1].time);
  const Stretch stretch = StretchFrom(*this, next - keys.begin() - 1);
  return {Ease(stretch, 1, t), Ease(stretch, 2, t), glm::smoothstep(0.0f, 1.0f, t)};
}

}  // namespace velmo::bake
