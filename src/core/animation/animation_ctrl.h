#pragma once

#include "engine/animation/clip_player.h"

namespace velmo {

// Plays the clips of the ClipPlayer beside it, and hands over to another controller when a clip says so.
class AnimationCtrl : public Component {
 public:
  static constexpr std::string_view kPlayNextAnimationMsg = "PlayNextAnimation";

  std::string clipName;
  WrapMode wrapMode = WrapMode::Once;
  Handle<AnimationCtrl> nextAnimationCtrl;
  std::function<void(const std::string&)> onEventDelegate;  // hears the clips' events

  // Its own clip, with the wrap mode and the way of keeping time that were last used.
  void Play() { Play(clipName, m_ignoreTimeScale, wrapMode); }
  void Play(bool ignoreTimeScale) { Play(clipName, ignoreTimeScale); }
  void Play(bool ignoreTimeScale, WrapMode mode) { Play(clipName, ignoreTimeScale, mode); }
  void Play(bool ignoreTimeScale, std::function<void()> onComplete) {
    Play(clipName, ignoreTimeScale, std::move(onComplete));
  }
  // Activates the object, and whatever hides it, first.
  void Play(const std::string& name, bool ignoreTimeScale, std::function<void()> onComplete = {});
  void Play(const std::string& name, bool ignoreTimeScale, WrapMode mode,
            std::function<void()> onComplete = {});
  // Poses the object as its own clip begins.
  void Reset();

  void Describe(FieldList& fields) override;

 private:
  void OnMessage(std::string_view name, const std::any& argument) override;
  void OnAnimationEvent(const std::string& param);
  ClipPlayer& Player() const;

  bool m_ignoreTimeScale = false;
};

}  // namespace velmo
