/*
 * Plays named clips on the ClipPlayer of the same object and lets one controller start the next. A
 * clip's event message goes to the delegate first and may then trigger the hand-over, which passes
 * on the time mode and wrap mode last used here.
 */
#include "core/animation/animation_ctrl.h"

#include "core/animation/animation_extensions.h"
#include "core/utility/transform_utilty.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"

namespace velmo {

void AnimationCtrl::Describe(FieldList& fields) {
  fields.Add("clipName", clipName);
  fields.Add("wrapMode", wrapMode);
  fields.Add("nextAnimationCtrl", nextAnimationCtrl);
}

void AnimationCtrl::Play(const std::string& name, bool ignoreTimeScale, std::function<void()> onComplete) {
  if (name.empty()) return Log::Error("clipName is null or empty!");
  m_ignoreTimeScale = ignoreTimeScale;
  // Comes before the routine starts, because its loop for real time ends as soon as the object is
  // inactive.
  TransformUtilty::SetActive(Object(), true);
  StartRoutine(AnimationExtensions::Play(Player(), name, ignoreTimeScale, std::move(onComplete)));
}

void AnimationCtrl::Play(const std::string& name, bool ignoreTimeScale, WrapMode mode,
                         std::function<void()> onComplete) {
  // The field is set along with the player, since the hand-over passes the field on. Both stay
  // changed even if an empty name then stops the play.
  Player().wrapMode = wrapMode = mode;
  Play(name, ignoreTimeScale, std::move(onComplete));
}

void AnimationCtrl::Reset() { AnimationExtensions::SetNormalTime(Player(), clipName, 0); }

void AnimationCtrl::OnMessage(std::string_view name, const std::any& argument) {
  // The argument must hold a std::string, or any_cast throws.
  if (name == "OnAnimationEvent") OnAnimationEvent(std::any_cast<const std::string&>(argument));
}

void AnimationCtrl::OnAnimationEvent(const std::string& param) {
  if (onEventDelegate) onEventDelegate(param);
  // Looked at after the delegate has run, so the delegate can still set or clear the next
  // controller.
  if (param != kPlayNextAnimationMsg || !nextAnimationCtrl) return;
  nextAnimationCtrl->Play(nextAnimationCtrl->clipName, m_ignoreTimeScale, wrapMode);
}

ClipPlayer& AnimationCtrl::Player() const { return *Object().Get<ClipPlayer>(); }

}  // namespace velmo
