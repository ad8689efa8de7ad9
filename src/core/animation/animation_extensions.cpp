/*
 * Plays clips as routines that can follow real time instead of the scaled clock. Forward play then
 * advances the clip by hand in each frame, and reverse play poses it at a falling fraction of its
 * length.
 */
#include "core/animation/animation_extensions.h"

#include "engine/base/error.h"
#include "engine/host/time.h"
#include "engine/scene/scene_object.h"

namespace velmo::AnimationExtensions {

Routine Play(Handle<ClipPlayer> animation, std::string clipName, bool ignoreTimeScale,
             std::function<void()> onComplete) {
  animation->Play(clipName, ignoreTimeScale ? 0 : 1);
  if (!ignoreTimeScale) co_return;

  const auto plays = [&] {
    return animation && animation->Object().IsActive() && animation->IsPlaying(clipName);
  };
  // Ends when the clip stops, but also when the object is deactivated or gone; the code after the
  // loop does not tell these apart.
  for (double last = Time::Real(); plays();) {
    co_await EndOfFrame();
    // Checked again, because the player may have gone or changed its clip during the wait.
    if (plays()) animation->Advance(static_cast<float>(Time::Real() - last));
    last = Time::Real();
  }
  co_await NextFrame();
  if (onComplete) onComplete();
}

Routine ReverseNonTimeScale(Handle<ClipPlayer> animation, std::string clipName,
                            std::function<void()> onComplete) {
  const std::shared_ptr<const FieldClip> clip = animation->FindClip(clipName);
  if (!clip) Fail("{} has no clip \"{}\"", animation->Object().Path(), clipName);
  animation->Stop();
  for (float left = clip->length; left > 0; left -= Time::RealDelta()) {
    // With 0.5 seconds left of a 2 second clip, the pose is at 0.25.
    animation->Pose(clipName, left / clip->length);
    co_await NextFrame();
  }
  // The loop poses only while time is left, so the exact beginning is set here.
  animation->Pose(clipName, 0);
  if (onComplete) onComplete();
}

}  // namespace velmo::AnimationExtensions
