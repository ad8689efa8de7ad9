#pragma once

#include <string>

#include "engine/scene/component.h"

namespace velmo {

// Says at the foot of the screen, for a few seconds of real time, that an anti-addiction check was the local
// stand-in's and what it answered. It takes no taps, and a newer note replaces it.
class AntiAddictionNote : public Component {
 public:
  static constexpr float kSeconds = 4;

  static void Show(const std::string& text);

 private:
  void OnUpdate() override;

  float m_elapsed = 0;
};

}  // namespace velmo
