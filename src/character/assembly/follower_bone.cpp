/*
 * Splits a joint's local rotation into a twist about x and the remaining swing, then gives this
 * bone a share of each.
 */
#include "character/assembly/follower_bone.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/fields.h"

namespace velmo {

void FollowerBone::Describe(FieldList& fields) {
  fields.Add("joint", joint);
  fields.Add("swing", swing);
  fields.Add("twist", twist);
  fields.Add("bulge", bulge);
}

void FollowerBone::OnLateUpdate() {
  constexpr float kLeastHalfCosine = 0.55f;  // beyond a bend of about 115 degrees the flesh gives way
  // A quaternion and its negative are the same turn; a non-negative w selects the shorter way.
  const Quat turn = joint->LocalRotation() * (joint->LocalRotation().w < 0 ? -1.0f : 1.0f);
  const float twistAngle = 2 * glm::degrees(std::atan2(turn.x, turn.w));
  const Quat swung = turn * AngleAxis(-twistAngle, kRight);
  Object().SetLocalRotation(glm::slerp(kNoRotation, swung, swing) * AngleAxis(twistAngle * twist, kRight));
  // For a plain bend, w is the cosine of half the angle: 90 degrees gives 0.707, so the scale
  // grows by 0.414 times bulge.
  if (bulge) Object().SetLocalScale(1.0f + *bulge * (1 / std::max(turn.w, kLeastHalfCosine) - 1));
}

}  // namespace velmo
