#pragma once

#include "engine/animation/animator.h"

namespace velmo {

// Calls back, once, when an animator has left a state. It looks in every frame, whatever the time scale.
class AnimatorPlayCall : public Component {
 public:
  // Made on first use.
  static AnimatorPlayCall& I();

  void OnIsPlayOver(Handle<Animator> animator, bool isCurrent, std::function<void()> action);
  void ClearAllCallBack() { m_pools.clear(); }

 private:
  struct Entry {
    Handle<Animator> animator;
    bool isCurrent = true;
    std::function<void()> action;
    std::string watched;  // empty until there is a state to watch

    bool IsOver();
  };

  void OnUpdate() override;

  std::vector<Entry> m_pools;
};

namespace AnimatorExtension {

// Watches the state that is current at the first look or, without `isCurrent`, the one that the next
// cross-fade leads into. The action runs once a cross-fade out of it has ended, so never for a state that
// only loops. It may register again, and is dropped if the animator goes first.
void OnOver(Handle<Animator> animator, bool isCurrent, std::function<void()> action);
// Drops what waits, for every animator.
void ClearAllCallBack();

void Play(Animator& animator, std::string_view state, std::function<void()> action);
void SetTrigger(Animator& animator, std::string_view name, std::function<void()> action);
void SetBool(Animator& animator, std::string_view name, bool value, std::function<void()> action);

}  // namespace AnimatorExtension

}  // namespace velmo
