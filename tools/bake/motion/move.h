#pragma once

#include <optional>

#include "bake/motion/body_solver.h"
#include "bake/motion/timeline.h"

namespace velmo::bake {

inline constexpr const char* kPoseFolder = "content/poses";
inline constexpr float kBreathSeconds = 4;

// Decides which animator states a move gets.
enum class MoveKind { Idle, Touch, Counted, Looping, Timed, Sensor };

// One thing that the coach can do.
struct Move {
  std::string name;
  MoveKind kind = MoveKind::Counted;
  std::string face;                  // its expression
  std::vector<std::string> aliases;  // more names for an idle state
  Pin pin = Pin::Hips;
  bool mat = false;
  float turn = 0;     // of the whole body, to the right
  float picture = 0;  // the second of the cycle that shows the move best
  float breath = 1;   // how deep, where the cycle is long enough for one

  std::optional<Timeline> enter;  // leads from the waiting pose to the cycle, if they differ
  Timeline cycle;

  // Its first pose, held.
  Timeline Waiting() const;
  // The state that plays the cycle from its start, and for how long: a counted move leaves the last of it, in
  // which the coach is back in the start pose, to its end state.
  std::string CycleState() const;
  float CycleStateSeconds() const;
};

// Every move of content/poses, the idle one first. Fails, naming the move, on anything ill-formed.
std::vector<Move> ReadMoves(const Workbench& bench);

}  // namespace velmo::bake
