/*
 * Steps a state machine by the frame's time and writes the resulting pose to the joints. Each
 * frame the clocks advance, which may end a cross-fade or open a transition, and then the pose is
 * sampled, blended and shown. Two blends can overlap: the fade from the current run to the next,
 * and the ease away from the pose that was up when Play was called. The current run is replaced in
 * MakeCurrent alone, which also switches the objects that the states show.
 */
#include "engine/animation/animator.h"

#include "engine/animation/pose.h"
#include "engine/base/log.h"
#include "engine/host/time.h"
#include "engine/scene/fields.h"

namespace velmo {
namespace {

constexpr float kEaseSeconds = 0.45f;
constexpr double kLongestCarry = 0.5;  // seconds

void SetShown(const SceneObject& root, const AnimatorState* state, bool shown) {
  if (!state || state->shows.empty()) return;
  if (const Handle<SceneObject> object = root.Find(state->shows)) object->SetActive(shown);
}

}  // namespace

float Animator::Run::Length() const {
  // In played seconds: from 1 to 3 at speed 2 lasts 1 second. The floor keeps it above zero for
  // the divisions by it, even if `from` lies past the clip's end.
  return std::max(state->to.value_or(clip->clip->Length()) - state->from, 1e-3f) / state->speed;
}

float Animator::Run::ClipTime() const {
  const double played = state->loop ? std::fmod(time, Length()) : std::min<double>(time, Length());
  return state->from + static_cast<float>(played) * state->speed;
}

void Animator::Describe(FieldList& fields) { fields.Add("controller", controller); }

void Animator::OnCreate() {
  if (controller && !m_current.state) MakeCurrent(Begin(controller->states.front(), 0));
}

void Animator::Play(std::string_view state) {
  // During a cross-fade the current state is being left, so asking for it starts it again and
  // drops the fade.
  if (state != CurrentState() || m_next.state) Play(state, 0);
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const AnimatorState* const wanted = controller ? controller->FindState(state) : nullptr;
  if (!wanted) return Log::Warning("{} has no animator state \"{}\"", Object().Path(), state);
  Run run = Begin(*wanted, 0);
  run.time = normalizedTime * run.Length();
  // An empty pose leaves ShowPose no joints to ease, which makes this a cut.
  if (m_current.state && m_current.state->stance != wanted->stance) m_pose.clear();
  m_easeFrom = m_pose;
  m_easeLeft = kEaseSeconds;
  MakeCurrent(run);
}

void Animator::Pose(std::string_view state, float normalizedTime) {
  m_pose.clear();
  Play(state, normalizedTime);
  if (m_current.state) ShowPose();
}

void Animator::SetBool(std::string_view name, bool value) {
  if (!controller || !controller->HasBool(name)) {
    return Log::Warning("{} has no animator bool \"{}\"", Object().Path(), name);
  }
  value ? void(m_raised.emplace(name)) : void(m_raised.erase(std::string(name)));
}

void Animator::SetTrigger(std::string_view name) {
  if (!controller || !controller->HasTrigger(name)) {
    return Log::Warning("{} has no animator trigger \"{}\"", Object().Path(), name);
  }
  m_raised.emplace(name);
}

std::string_view Animator::CurrentClipName() const {
  if (!m_current.state) return {};
  const std::string_view path = m_current.state->clip;
  return path.substr(path.rfind('/') + 1);
}

void Animator::OnAnimate() {
  OnCreate();  // the controller may have been set since
  if (!m_current.state) return;
  if (Time::Delta() > 0) Advance(Time::Delta());
  ShowPose();
}

Animator::Run Animator::Begin(const AnimatorState& state, double time) {
  // The address stays good because the rig keeps its clips in a map and removes none.
  return {&state, &m_rig.Bind(state.clip, Object()), time};
}

void Animator::MakeCurrent(const Run& run) {
  // Two states that show the same object must not switch it off and on again.
  if (!m_current.state || m_current.state->shows != run.state->shows) {
    SetShown(Object(), m_current.state, false);
    SetShown(Object(), run.state, true);
  }
  // `run` may be m_next itself, so it has to be copied before m_next is cleared.
  m_current = run;
  m_next = {};
}

void Animator::Advance(float seconds) {
  m_easeLeft = std::max(m_easeLeft - seconds, 0.0f);
  m_current.time += seconds;
  if (!m_next.state) return TakeTransition(seconds);
  m_next.time += seconds;
  // The new state's transitions wait for the next frame, so that it is shown at least once.
  if (m_next.time >= m_fadeLength) MakeCurrent(m_next);
}

bool Animator::IsOpen(const AnimatorTransition& transition) const {
  return (transition.when.empty() || m_raised.contains(transition.when)) &&
         !m_raised.contains(transition.unless);
}

void Animator::TakeTransition(float frameSeconds) {
  for (const AnimatorTransition& transition : m_current.state->transitions) {
    if (!IsOpen(transition)) continue;
    double overdue = 0;
    if (transition.exitTime) {
      // With an exit time of 0.9, a state of 2 seconds is due at 1.8, so at 1.85 it is 0.05
      // overdue. In a loop, 3.85 gives 2.05, which the fmod brings back to 0.05.
      overdue = m_current.time - *transition.exitTime * m_current.Length();
      if (m_current.state->loop) overdue = std::fmod(overdue, m_current.Length());
      // A loop is left only in the frame that crosses the mark; a parameter raised after it waits
      // for the next round.
      if (overdue < 0 || (m_current.state->loop && overdue > frameSeconds)) continue;
    }
    // What the frame overshot belongs to the next state, so that a chain of states keeps its tempo.
    const Run next = Begin(*controller->FindState(transition.to), std::min(overdue, kLongestCarry));
    // Only a transition that is taken uses up its trigger; a bool stays as it was set.
    if (controller->HasTrigger(transition.when)) m_raised.erase(transition.when);
    m_fadeLength = transition.fade;
    m_next = next;
    if (m_fadeLength <= 0) MakeCurrent(next);
    return;
  }
}

void Animator::ShowPose() {
  m_rig.Sample(*m_current.clip, m_current.ClipTime(), m_pose);
  if (m_next.state) {
    m_rig.Sample(*m_next.clip, m_next.ClipTime(), m_nextPose);
    // A fade of zero never gets here, since TakeTransition makes such a state current at once.
    BlendPoses(m_pose, m_nextPose, glm::smoothstep(0.0f, m_fadeLength, static_cast<float>(m_next.time)));
  }
  if (m_easeLeft > 0) {
    // The rig may have gained joints since m_easeFrom was copied, so only the first ones are
    // eased. The weight falls from 1 to 0 as the time runs out.
    BlendPoses(std::span(m_pose).first(m_easeFrom.size()), m_easeFrom,
               glm::smoothstep(0.0f, kEaseSeconds, m_easeLeft));
  }
  m_rig.Show(*m_current.clip, m_pose);
  if (m_next.state && m_next.clip != m_current.clip) m_rig.Show(*m_next.clip, m_pose);
}

}  // namespace velmo
