/*
 * Reads a state machine from its fields and refuses it at load if a name leads nowhere, so that
 * Animator can follow transitions without testing for null. Decode parses first and then checks
 * each state against the whole controller, because a transition may lead to a state further down
 * the list. Lookups are linear searches by name.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace velmo {
namespace {

void Check(const AnimatorController& controller, const AnimatorState& state) {
  // FindState returns the first match, so a later state of the same name gets another address than
  // its own. The state passed in must therefore be the controller's element and not a copy.
  if (controller.FindState(state.name) != &state) Fail("there are two states \"{}\"", state.name);
  // Animator divides by the speed, so zero is refused as well as playing backward. A stretch from
  // 2 to 2 is empty and fails too.
  if (state.speed <= 0 || (state.to && *state.to <= state.from)) Fail("\"{}\" plays nothing", state.name);
  for (const AnimatorTransition& way : state.transitions) {
    if (!controller.FindState(way.to)) Fail("\"{}\" leads to an unknown state \"{}\"", state.name, way.to);
    if (!way.when.empty() && !controller.HasBool(way.when) && !controller.HasTrigger(way.when)) {
      Fail("\"{}\" waits for an unknown parameter \"{}\"", state.name, way.when);
    }
    // Unlike `when`, this cannot name a trigger.
    if (!way.unless.empty() && !controller.HasBool(way.unless)) {
      Fail("\"{}\" waits for an unknown bool \"{}\"", state.name, way.unless);
    }
  }
}

}  // namespace

void AnimatorTransition::Describe(FieldList& fields) {
  fields.Add("to", to);
  fields.Add("when", when);
  fields.Add("unless", unless);
  fields.Add("exitTime", exitTime);
  fields.Add("fade", fade);
}

void AnimatorState::Describe(FieldList& fields) {
  fields.Add("name", name);
  fields.Add("clip", clip);
  fields.Add("from", from);
  fields.Add("to", to);
  fields.Add("speed", speed);
  fields.Add("loop", loop);
  fields.Add("stance", stance);
  fields.Add("shows", shows);
  fields.Add("transitions", transitions);
}

void AnimatorController::Describe(FieldList& fields) {
  fields.Add("bools", bools);
  fields.Add("triggers", triggers);
  fields.Add("states", states);
}

std::shared_ptr<AnimatorController> AnimatorController::Decode(const ResourceFile& file) {
  auto controller = std::make_shared<AnimatorController>(ParseFields<AnimatorController>(file.bytes));
  // Animator begins with the front state and does not test for an empty list.
  if (controller->states.empty()) Fail("there are no states");
  for (const AnimatorState& state : controller->states) Check(*controller, state);
  return controller;
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  const auto state = std::ranges::find(states, name, &AnimatorState::name);
  return state == states.end() ? nullptr : &*state;
}

bool AnimatorController::HasBool(std::string_view name) const { return std::ranges::count(bools, name); }

bool AnimatorController::HasTrigger(std::string_view name) const {
  return std::ranges::count(triggers, name);
}

}  // namespace velmo
