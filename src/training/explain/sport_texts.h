#pragma once

#include "engine/scene/scene_object.h"

namespace velmo {

struct ConfigDataSport;

// Fills an explanation's labels "KeyLabel", "TipLabel", "BreathLabel", "ErrorLabel" and, where the page has
// it, "InteractionLabel", in the player's language.
void ShowSportTexts(const SceneObject& page, const ConfigDataSport& sport);
void ClearSportTexts(const SceneObject& page);

}  // namespace velmo
