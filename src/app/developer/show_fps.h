#pragma once

#include "engine/scene/component.h"

namespace velmo {

class Label;

// Shows the frame rate at the left edge of the screen. It belongs on an object of its own below the UiRoot.
class ShowFps : public Component {
 private:
  void OnCreate() override;
  void OnUpdate() override;

  Handle<Label> m_label;
  int m_frames = 0;
  double m_countedSince = 0;
};

}  // namespace velmo
