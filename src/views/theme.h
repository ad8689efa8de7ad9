#pragma once

#include "engine/scene/scene_object.h"

namespace velmo {

// 0 amber, 1 blue. Templates are written in theme 0, which also stands in for a stored value that is neither.
int StoredTheme();
Color AccentColor(int theme);
// Label markup that is written with theme 0's accent, "[FFB24E]", in the stored theme's.
std::string Themed(std::string markup);
// Gives every sprite below `root` the theme's atlas, and whatever is tagged "MainColorLabel" its accent.
void ApplyTheme(const SceneObject& root, int theme);

}  // namespace velmo
