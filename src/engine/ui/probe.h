#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

// Looks at the user interface as a player would, for scripts and tests.
namespace velmo::probe {

// A path is names joined by "/", each a visible descendant of the one before; "Name#2" is the second match,
// and "Name" also matches its clones. It is looked for in `first`, then everywhere. Empty when nothing
// matches.
Handle<SceneObject> Find(std::string_view path, Handle<SceneObject> first = {});
// Fails instead.
SceneObject& Require(std::string_view path, Handle<SceneObject> first = {});

// Active, not transparent, and at least partly on the screen.
bool IsShown(const SceneObject& object);
// The pixel at the object's centre; fails, saying why, when the object is hidden, off screen or covered
// there.
Vec2 TapPoint(const SceneObject& object);
// What the object's label or text input shows, or else the first below it; fails when there is none.
std::string Text(const SceneObject& object);

// A line for each fault in what is shown below an object: text that is cut, too small, leaves its background
// or the screen, or lacks a glyph; labels that overlap; targets that overlap or are too small for a finger.
std::vector<std::string> Audit(const SceneObject& within);

}  // namespace velmo::probe
