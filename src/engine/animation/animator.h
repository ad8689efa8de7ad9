#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/rig.h"

namespace velmo {

// Runs a controller on the joints below its object, in game time, writing only the channels that its clips
// key. Every state and every cross-fade that it passes through is there to be seen for at least one frame,
// however long the frames are, so that whoever polls it misses nothing.
class Animator : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;  // not to be changed once the animator runs

  void Describe(FieldList& fields) override;

  // The state is current at once; if it is already, it goes on. An unknown name is only a warning, here and
  // for the parameters.
  void Play(std::string_view state);
  // Starts again in any case, at that share of the state's length.
  void Play(std::string_view state, float normalizedTime);
  // Holds one moment of a state on the joints right now, without easing. For pictures.
  void Pose(std::string_view state, float normalizedTime);

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const { return m_raised.contains(name); }
  // Stays set until a transition uses it.
  void SetTrigger(std::string_view name);

  // During a cross-fade the state being left is still the current one. The next is empty without a
  // cross-fade. The names live as long as the controller.
  std::string_view CurrentState() const { return m_current.Name(); }
  std::string_view NextState() const { return m_next.Name(); }
  // The last name of the current state's clip path.
  std::string_view CurrentClipName() const;

 private:
  // A state being played.
  struct Run {
    const AnimatorState* state = nullptr;
    const BoundClip* clip = nullptr;
    double time = 0;  // seconds since it was entered, counting every round

    std::string_view Name() const { return state ? state->name : std::string_view(); }
    float Length() const;
    float ClipTime() const;
  };

  void OnCreate() override;
  void OnAnimate() override;

  Run Begin(const AnimatorState& state, double time);
  void MakeCurrent(const Run& run);
  void Advance(float seconds);
  bool IsOpen(const AnimatorTransition& transition) const;
  void TakeTransition(float frameSeconds);
  void ShowPose();

  Rig m_rig;
  Run m_current;
  Run m_next;
  float m_fadeLength = 0;
  float m_easeLeft = 0;                         // seconds
  std::set<std::string, std::less<>> m_raised;  // the true bools and the set triggers
  std::vector<Transform> m_pose;                // as last shown
  std::vector<Transform> m_nextPose;
  std::vector<Transform> m_easeFrom;
};

}  // namespace velmo
