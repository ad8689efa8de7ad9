#pragma once

#include "bake/pictures/studio.h"

namespace velmo::bake {

// Every so many vertices of what is shown at and below an object, in the world. The mat is left out.
std::vector<Vec3> SurfacePoints(const SceneObject& root, std::size_t every = 7);

// The view from the same direction in which the points fill that share of a picture's width or height.
Studio::View Fitted(Studio::View view, std::span<const Vec3> points, glm::ivec2 size, float share);

}  // namespace velmo::bake
