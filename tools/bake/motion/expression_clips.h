#pragma once

#include "bake/motion/move.h"

namespace velmo::bake {

// Writes "ExpressionAnimation/Exp_" + state for each state under which a move is played. Every clip keys
// every control that any mood uses, so nothing of one face is left over in the next.
void BakeExpressionClips(const std::vector<Move>& moves, Workbench& bench);

}  // namespace velmo::bake
