/*
 * Colours a row of level toggles by their place relative to the chosen level.
 */
#include "views/menus/set_view_toggle.h"

#include "engine/ui/label.h"

namespace velmo {

// Choosing 1 of three gives blue, yellow, grey; a level below 0 leaves the whole row grey.
void SetViewToggle::Paint(const SceneObject& row, int chosenLevel) {
  for (int level = 0; const Handle<SetViewToggle>& toggle : Row(row)) {
    const SceneObject& object = toggle->Object();
    object.Require("Yellow").SetActive(level == chosenLevel);
    object.Require("Blue").SetActive(level < chosenLevel);
    object.Require("Grey").SetActive(level > chosenLevel);
    object.GetBelow<Label>()->color = level == chosenLevel ? ParseColor("#231A10") : kWhite;
    ++level;
  }
}

}  // namespace velmo
