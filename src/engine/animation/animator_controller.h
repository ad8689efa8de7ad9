#pragma once

#include <optional>
#include <vector>

#include "engine/resource/resource_store.h"

namespace velmo {

class FieldList;

struct AnimatorTransition {
  std::string to;
  std::string when;    // a bool that must be true, or a trigger, which the transition uses up
  std::string unless;  // a bool that must be false
  // The share of the state that must have played; in a looping state, of its current round.
  std::optional<float> exitTime;
  float fade = 0;  // seconds

  void Describe(FieldList& fields);
};

struct AnimatorState {
  std::string name;
  std::string clip;         // resource path
  float from = 0;           // the stretch of the clip that is played, in seconds
  std::optional<float> to;  // without it, to the end
  float speed = 1;
  bool loop = false;
  // Animator::Play eases between states of one stance, and cuts between others.
  std::string stance;
  // An object below the animator that is active only in the states that name it.
  std::string shows;
  std::vector<AnimatorTransition> transitions;  // the first that is open is taken

  void Describe(FieldList& fields);
};

// A state machine over skeletal clips. It begins in its first state.
struct AnimatorController {
  static constexpr std::string_view kExtensions[] = {".json"};
  static constexpr bool kDecodesOnAnyThread = true;
  // Fails on a name that leads nowhere.
  static std::shared_ptr<AnimatorController> Decode(const ResourceFile& file);

  std::vector<std::string> bools;
  std::vector<std::string> triggers;
  std::vector<AnimatorState> states;

  void Describe(FieldList& fields);
  // Null when there is none.
  const AnimatorState* FindState(std::string_view name) const;
  bool HasBool(std::string_view name) const;
  bool HasTrigger(std::string_view name) const;
};

}  // namespace velmo
