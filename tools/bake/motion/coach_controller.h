#pragma once

#include "bake/motion/move.h"

namespace velmo::bake {

// A move's clips lie here under its name: alone for the cycle, and with one of the two endings.
inline constexpr const char* kClipFolder = "Animation/Clips/";
inline constexpr const char* kWaitingClip = "_Waiting";
inline constexpr const char* kEnterClip = "_Enter";

// The JSON of the animator controller that plays the moves. Pages count by watching its states end:
//
//   counted   X --bool X--> X_Start -> X_End -> X_Start ...   a repetition begins when X or X_End is left,
//                                                             and is done when X_Start is
//   looping   X --bool X--> X_A -> X_B -> X_A ...             every state is one repetition
//   timed     the same, through X_Enter where the hold differs from the waiting pose
//   sensor    X_Idle --bool X_Idle--> X -> X_Idle             a page may also play X itself
//   touch     X -> the idle state
//
// X holds the start pose, and the chain returns to it when the bool is false.
std::string CoachController(const std::vector<Move>& moves);

// The states under which pages play a move; each has an expression clip.
std::vector<std::string> EntryStates(const Move& move);

}  // namespace velmo::bake
