#pragma once

#include "engine/scene/scene_object.h"

namespace velmo {

// One level of a setting. The toggles below a row's object are its levels, from 0.
class SetViewToggle : public Component {
 public:
  static std::vector<Handle<SetViewToggle>> Row(const SceneObject& row) {
    return row.GetAllBelow<SetViewToggle>();
  }
  // The chosen level shows its child "Yellow", those below it "Blue" and those above it "Grey"; the chosen
  // one's label is dark on its light card.
  static void Paint(const SceneObject& row, int chosenLevel);
};

}  // namespace velmo
