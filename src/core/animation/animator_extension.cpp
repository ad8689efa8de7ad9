/*
 * Watches animators frame by frame and runs an action when a state has ended. The calls that start
 * an animation change the animator first and then add an entry to one shared list, held by a
 * component made on demand. Its update takes a finished entry off the list before running the
 * action.
 */
#include "core/animation/animator_extension.h"

#include "engine/scene/scene_object.h"
#include "engine/service.h"

namespace velmo {

AnimatorPlayCall& AnimatorPlayCall::I() {
  auto& instance = Service<Handle<AnimatorPlayCall>>();
  // The handle also tests false once the component is gone, so a later call makes a new one, with
  // an empty list.
  if (!instance) instance = SceneObject::Create("AnimatorPlayCall").Add<AnimatorPlayCall>();
  return *instance;
}

void AnimatorPlayCall::OnIsPlayOver(Handle<Animator> animator, bool isCurrent, std::function<void()> action) {
  if (action) m_pools.push_back({animator, isCurrent, std::move(action)});
}

bool AnimatorPlayCall::Entry::IsOver() {
  // While no cross-fade is under way there is no next state to record, so `watched` stays empty,
  // equals the empty next state and keeps the entry waiting.
  if (watched.empty()) watched = isCurrent ? animator->CurrentState() : animator->NextState();
  // In a fade from A to B, A is still current and the entry waits; with B current and nothing
  // next, A is over.
  return animator->CurrentState() != watched && animator->NextState() != watched;
}

// Counts instead of iterating, because actions add to the list.
void AnimatorPlayCall::OnUpdate() {
  for (std::size_t i = 0; i < m_pools.size();) {
    if (m_pools[i].animator && !m_pools[i].IsOver()) {
      ++i;
      continue;
    }
    // Taken out before the action runs, since the action may add entries and so move the list's
    // storage, or clear it. The index stays, as the next entry has slid into its place.
    const Entry entry = std::move(m_pools[i]);
    m_pools.erase(m_pools.begin() + static_cast<std::ptrdiff_t>(i));
    if (entry.animator) Guarded(entry.action);
  }
}

namespace AnimatorExtension {

void OnOver(Handle<Animator> animator, bool isCurrent, std::function<void()> action) {
  AnimatorPlayCall::I().OnIsPlayOver(animator, isCurrent, std::move(action));
}

void ClearAllCallBack() { AnimatorPlayCall::I().ClearAllCallBack(); }

void Play(Animator& animator, std::string_view state, std::function<void()> action) {
  animator.Play(state);
  OnOver(animator, true, std::move(action));
}

void SetTrigger(Animator& animator, std::string_view name, std::function<void()> action) {
  animator.SetTrigger(name);
  // Passes false to watch the state that the trigger leads into, not the one it leaves.
  OnOver(animator, false, std::move(action));
}

void SetBool(Animator& animator, std::string_view name, bool value, std::function<void()> action) {
  animator.SetBool(name, value);
  OnOver(animator, false, std::move(action));
}

}  // namespace AnimatorExtension

}  // namespace velmo
