/*
 * Moves an object between two states over time. OnUpdate shifts the progress, from 0 to 1, in the
 * current direction, and Apply eases it and writes the result to the object. On arrival the tween
 * stops, starts the wait for its return if it went forward, and calls onFinished.
 */
#include "engine/ui/tween.h"

#include "engine/host/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/sprite.h"

namespace velmo {
namespace {

float Eased(Tween::Ease ease, float t) {
  constexpr float kOvershoot = 1.5f;
  const auto cube = [](float x) { return x * x * x; };
  switch (ease) {
    case Tween::Ease::In:
      return cube(t);
    case Tween::Ease::Out:
      return 1 - cube(1 - t);
    case Tween::Ease::Pop: {
      // Pop is done after a quarter of the time: it passes 1 at t = 0.1, is about 1.08 at 0.15 and
      // rests at 1 from 0.25.
      const float left = std::max(1 - 4 * t, 0.0f);
      return 1 - (kOvershoot + 1) * cube(left) + kOvershoot * left * left;
    }
    default:
      return t;
  }
}

template <class T>
std::optional<T> Between(const std::optional<T>& from, const std::optional<T>& to, T usual, float t) {
  // A value that neither state sets is left alone on the object; if one sets it, the other counts
  // as `usual`.
  if (!from && !to) return std::nullopt;
  return glm::mix(from.value_or(usual), to.value_or(usual), t);
}

}  // namespace

std::span<const std::string_view> EnumNames(Tween::Ease) {
  static constexpr std::string_view kNames[] = {"linear", "in", "out", "pop"};
  return kNames;
}

void Tween::State::Describe(FieldList& fields) {
  fields.Add("alpha", alpha);
  fields.Add("scale", scale);
  fields.Add("position", position);
  fields.Add("fill", fill);
}

void Tween::Describe(FieldList& fields) {
  fields.Add("from", from);
  fields.Add("to", to);
  fields.Add("duration", duration);
  fields.Add("ease", ease);
  fields.Add("gameTime", gameTime);
  fields.Add("returnAfter", returnAfter);
}

void Tween::Play(int direction) {
  m_direction = direction;
  // Otherwise a wait left from an earlier play would reverse this one.
  m_untilReturn.reset();
}

// Goes back to the start at once, without calling onFinished.
void Tween::Reset() {
  Play(0);
  m_progress = 0;
  Apply();
}

void Tween::Restart() {
  Reset();
  PlayForward();
}

void Tween::OnUpdate() {
  const float delta = gameTime ? Time::Delta() : Time::RealDelta();
  if (m_untilReturn && (*m_untilReturn -= delta) <= 0) PlayReverse();
  if (!IsPlaying()) return;

  // Without a duration one update goes all the way. With 0.5 seconds, a delta of 0.1 adds 0.2.
  m_progress = glm::clamp(m_progress + m_direction * (duration > 0 ? delta / duration : 1), 0.0f, 1.0f);
  Apply();
  // The exact comparison works because the clamp gives exactly 0 or 1 at the ends.
  if (m_progress != (m_direction > 0 ? 1 : 0)) return;
  // The direction is cleared before the callback, so that a play started there is kept.
  if (std::exchange(m_direction, 0) > 0) m_untilReturn = returnAfter;
  // The copy outlives a callback that replaces onFinished or removes the tween, and nothing after
  // it touches a member.
  if (const std::function<void()> finished = onFinished) finished();
}

void Tween::Apply() {
  const float t = Eased(ease, m_progress);
  SceneObject& object = Object();
  // Pop goes beyond 1, which suits a scale but not an alpha.
  if (const auto alpha = Between(from.alpha, to.alpha, 1.0f, std::min(t, 1.0f))) {
    object.GetOrAdd<Rect>().alpha = *alpha;
  }
  if (const auto scale = Between(from.scale, to.scale, 1.0f, t)) object.SetLocalScale(Vec3(*scale));
  if (const auto position = Between(from.position, to.position, Vec2(0), t)) {
    object.SetLocalPosition(Vec3(*position, object.LocalPosition().z));
  }
  // The object must have a Sprite if either state sets a fill.
  if (const auto fill = Between(from.fill, to.fill, 1.0f, t)) object.Get<Sprite>()->fill = *fill;
}

}  // namespace velmo
