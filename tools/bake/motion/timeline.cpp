/*
 * Works out the pose at any time from the four keys around it. At finds the two keys that enclose
 * the time, StretchFrom adds their neighbours, and Ease runs a cubic curve through every number of
 * the pose. Ease is run twice, once with the limb holds of the key before and once with those of
 * the key after, and the caller blends the two results by the progress.
 */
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
    // In a cycle the last key repeats the first, so with last = 3 index -1 becomes key 2, one
    // length earlier. Otherwise the end key stands in for its missing neighbour; the slope between
    // them is 0, so the movement starts and ends at rest.
    const int round = index < 0 ? -1 : index > last ? 1 : 0;
    key = timeline.keys[timeline.cycle ? index - round * last : index - round];
    key.time += round * timeline.Length();
    ++index;
  }
  return stretch;
}

// The limb of key `to` as it would be if it went on from `from` through `via`, slowing down.
Limb Continued(Stretch& stretch, int name, int from, int via, int to) {
  // Positive in both directions of time. A number that went from 10 to 14 in one second reaches 15
  // half a second later, and never more than 16, half of the last change.
  const float share = (stretch[to].time - stretch[via].time) / (stretch[via].time - stretch[from].time);
  Limb limb = stretch[via].pose.limbs[name];
  const std::vector<float*> before = stretch[from].pose.limbs[name].Numbers();
  for (int i = 0; float* number : limb.Numbers())
    *number += (*number - *before[i++]) * std::min(share, 1.0f) / 2;
  return limb;
}

// Where a limb is held otherwise than in the key `ruling`, makes up numbers that carry its movement on.
void KeepHold(Stretch& stretch, int name, int ruling) {
  const auto limb = [&](int key) -> Limb& { return stretch[key].pose.limbs[name]; };
  // From `first` to `last` runs the unbroken row of keys that share the ruling hold. A row of one
  // key shows no movement to carry on, so its limb is copied.
  int first = ruling;
  int last = ruling;
  while (first > 0 && limb(first - 1).hold == limb(ruling).hold) --first;
  while (last < 3 && limb(last + 1).hold == limb(ruling).hold) ++last;
  // Keys further out get the same numbers as the nearest one, so the limb comes to rest there.
  for (int key = first - 1; key >= 0; --key) {
    limb(key) = first < last ? Continued(stretch, name, first + 1, first, first - 1) : limb(first);
  }
  for (int key = last + 1; key <= 3; ++key) {
    limb(key) = first < last ? Continued(stretch, name, last - 1, last, last + 1) : limb(last);
  }
}

// The slope at a key, from those on both sides of it. It is 0 where they differ in sign or one is
// 0. Slopes 1 and 1 give 1.2, while 1 and 10 give 2.5: staying below three times the flatter side
// is what keeps the cubic from overshooting.
float SlopeBetween(float before, float after) {
  if (before * after <= 0) return 0;
  return std::copysign(
      std::min({std::abs(before + after) * 0.6f, 2.5f * std::abs(before), 2.5f * std::abs(after)}), after);
}

KeyPose Ease(Stretch stretch, int ruling, float t) {
  for (int limb = 0; limb < std::ssize(stretch[0].pose.limbs); ++limb) KeepHold(stretch, limb, ruling);
  std::array<std::vector<float*>, 4> numbers;
  for (int key = 0; key < 4; ++key) numbers[key] = stretch[key].pose.Numbers();
  const auto span = [&](int key) { return stretch[key + 1].time - stretch[key].time; };
  for (std::size_t i = 0; i < numbers[0].size(); ++i) {
    const auto slope = [&](int key) { return (*numbers[key + 1][i] - *numbers[key][i]) / span(key); };
    // How far the slopes at the two keys depart from the straight line between them. Both terms
    // vanish at t = 0 and t = 1, so the curve meets the keys.
    const float out = SlopeBetween(slope(0), slope(1)) - slope(1);
    const float in = SlopeBetween(slope(1), slope(2)) - slope(1);
    *numbers[1][i] += span(1) * t * (slope(1) + (1 - t) * ((1 - t) * out - t * in));
  }
  return stretch[1].pose;
}

}  // namespace

Timeline::Moment Timeline::At(float time) const {
  // The wrap also takes times below 0, which a trailing look back from the start of a cycle asks
  // for.
  time = cycle ? glm::mod(time, Length()) : std::clamp(time, 0.0f, Length());
  // Leaving out the first and the last key keeps `next` between the second and the last, so both
  // neighbours exist even at the very end, where t is 1.
  const auto next = std::ranges::upper_bound(keys.begin() + 1, keys.end() - 1, time, {}, &Key::time);
  const float t = (time - next[-1].time) / (next->time - next[-1].time);
  const Stretch stretch = StretchFrom(*this, next - keys.begin() - 1);
  return {Ease(stretch, 1, t), Ease(stretch, 2, t), glm::smoothstep(0.0f, 1.0f, t)};
}

}  // namespace velmo::bake
