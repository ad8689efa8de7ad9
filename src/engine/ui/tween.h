#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace velmo {

// Moves its object between two states when it is played, and rests at `from` until then.
class Tween : public Component {
 public:
  // What neither end names is left alone; what only one names is at its usual value at the other.
  struct State {
    std::optional<float> alpha;  // of the Rect
    std::optional<float> scale;
    std::optional<Vec2> position;
    std::optional<float> fill;  // of the Sprite

    void Describe(FieldList& fields);
  };
  // Pop arrives, a little too far at first, within the first quarter of the time.
  enum class Ease { Linear, In, Out, Pop };

  State from;
  State to;
  float duration = 0.25f;
  Ease ease = Ease::Out;
  bool gameTime = false;             // real time goes on during a pause
  std::optional<float> returnAfter;  // seconds at `to`, after which it plays in reverse by itself
  // Called at the end of every play; it may replace itself.
  std::function<void()> onFinished;

  // Both go on from where the tween is.
  void PlayForward() { Play(1); }
  void PlayReverse() { Play(-1); }
  // Stops at `from`.
  void Reset();
  void Restart();
  bool IsPlaying() const { return m_direction != 0; }

  void Describe(FieldList& fields) override;

 private:
  void OnCreate() override { Apply(); }
  void OnUpdate() override;
  void Play(int direction);
  void Apply();

  float m_progress = 0;
  int m_direction = 0;
  std::optional<float> m_untilReturn;
};

std::span<const std::string_view> EnumNames(Tween::Ease);

}  // namespace velmo
