/*
 * Turns the frame's mouse and touch state into camera gestures, each given as an amount in pixels
 * or as nothing. The touch gestures keep no state: the number of fingers tells them apart and, for
 * two, whether the shared or the opposed movement is larger. Only the mouse drag remembers
 * something, its last position.
 */
#include "character/camera/gestures.h"

#include <utility>

#include "engine/input/input.h"

namespace velmo {
namespace {

float Taxicab(Vec2 movement) { return std::abs(movement.x) + std::abs(movement.y); }

Vec2 Together(const Touch& a, const Touch& b) { return (a.delta + b.delta) * 0.5f; }

// How much the gap between the fingers has grown along each axis.
Vec2 Spread(const Touch& a, const Touch& b) {
  const Vec2 relative = a.delta - b.delta;
  // Which finger lies further along the axis sets the sign, so their order does not matter: one at
  // x 300 moving by 4 and one at 100 moving by -2 give 6 either way round.
  return {a.position.x > b.position.x ? relative.x : -relative.x,
          a.position.y > b.position.y ? relative.y : -relative.y};
}

}  // namespace

void MouseDrag::Restart() { m_lastPosition = Input().MousePosition(); }

std::optional<Vec2> MouseDrag::Take() {
  const Vec2 position = Input().MousePosition();
  // The position is stored even while the button is up, or the next drag would begin with all the
  // way made in between.
  const Vec2 movement = position - std::exchange(m_lastPosition, position);
  // The frame of the press is left out, as its movement may have come before the press.
  if (!Input().IsHeld(m_button) || Input().WentDown(m_button)) return std::nullopt;
  return movement;
}

std::optional<Vec2> OneFingerDrag() {
  const auto touches = Input().Touches();
  if (touches.size() != 1 || !touches[0].IsMoving()) return std::nullopt;
  return touches[0].delta;
}

std::optional<Vec2> TwoFingerDrag() {
  const auto touches = Input().Touches();
  if (touches.size() != 2 || !touches[0].IsMoving() || !touches[1].IsMoving()) return std::nullopt;
  const Vec2 together = Together(touches[0], touches[1]);
  // A tie goes to neither gesture: deltas of (12, 0) and (4, 0) share 8 and differ by 8.
  if (Taxicab(together) <= Taxicab(Spread(touches[0], touches[1]))) return std::nullopt;
  return together;
}

std::optional<float> Pinch() {
  constexpr float kTremor = 5;
  const auto touches = Input().Touches();
  // Unlike the drag, a pinch may have one finger at rest.
  if (touches.size() != 2 || glm::distance(touches[0].delta, touches[1].delta) <= kTremor)
    return std::nullopt;
  const Vec2 spread = Spread(touches[0], touches[1]);
  if (Taxicab(spread) <= Taxicab(Together(touches[0], touches[1]))) return std::nullopt;
  return spread.x + spread.y;
}

}  // namespace velmo
