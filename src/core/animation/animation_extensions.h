#pragma once

#include "engine/animation/clip_player.h"

// Ways of playing a clip that go on while the time scale is 0.
namespace velmo::AnimationExtensions {

// Only a clip that ignores the time scale reports its end, a frame after it has stopped.
Routine Play(Handle<ClipPlayer> animation, std::string clipName, bool ignoreTimeScale,
             std::function<void()> onComplete);
// From the end to the beginning, in real time.
Routine ReverseNonTimeScale(Handle<ClipPlayer> animation, std::string clipName,
                            std::function<void()> onComplete);

inline void SetNormalTime(ClipPlayer& animation, std::string_view clipName, float normalTime) {
  animation.Pose(clipName, normalTime);
}

}  // namespace velmo::AnimationExtensions
