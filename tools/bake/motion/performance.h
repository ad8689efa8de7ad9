#pragma once

#include "bake/motion/move.h"

namespace velmo::bake {

inline constexpr float kMatThickness = 0.008f;

// One timeline of a move as a living body does it: it breathes, and its head and hands trail a little.
// The result has the skeleton's joints and one animation.
Model Perform(const Move& move, const Timeline& timeline, const Skeleton& skeleton);

}  // namespace velmo::bake
