/*
 * Turns a head bone toward the main camera a little each frame, or back to the rest rotation
 * recorded when the bone was first found. Both kinds of step ask TowardCamera for the goal and
 * have their own fallback when there is no main camera.
 */
#include "character/face/head_cortrol.h"

#include "engine/host/time.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace velmo {
namespace {

std::optional<Quat> TowardCamera(const SceneObject& bone) {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  return LookRotation(camera->Object().Position() - bone.Position());
}

}  // namespace

void HeadCortrol::Describe(FieldList& fields) {
  fields.Add("headLook", headLook);
  fields.Add("headAngelLimit", headAngelLimit);
}

void HeadCortrol::OnUpdate() {
  // The search repeats each frame until the bone exists, and its rest rotation is taken before the
  // first turn.
  if (!m_headBone) {
    m_headBone = Object().Find("cf_s_head", Inactive::Skip);
    if (!m_headBone) return;
    m_restRotation = m_headBone->LocalRotation();
  }
  LerpLookByLimit(*m_headBone, headAngelLimit, headLook);
}

void HeadCortrol::LerpLookByLimit(SceneObject& bone, int angleLimit, bool enabled) const {
  // Rest is local, so the parent's rotation carries it into world space and it follows the body.
  const Quat rest = bone.Parent() ? bone.Parent()->Rotation() * m_restRotation : m_restRotation;
  const Quat look = enabled ? TowardCamera(bone).value_or(rest) : rest;
  // With a limit of 70, a camera 80 degrees off sends the head back to rest. A frame of 0.02
  // seconds covers 6% of the way.
  bone.SetRotation(Lerp(bone.Rotation(), Angle(look, rest) <= angleLimit ? look : rest, 3 * Time::Delta()));
}

void HeadCortrol::LerpLookByLimitNoSpring(SceneObject& bone, int leftRightLimit, int upLimit, int downLimit,
                                          bool enabled) {
  constexpr float kStep = 0.05f;
  if (!enabled) return bone.SetLocalRotation(Lerp(bone.LocalRotation(), kNoRotation, kStep));
  bone.SetRotation(Lerp(bone.Rotation(), TowardCamera(bone).value_or(bone.Rotation()), kStep));
  const Vec3 euler = bone.LocalEuler();
  // Signed angles are needed for the clamp: 350 degrees must count as -10, not as beyond the
  // limit.
  bone.SetLocalEuler({glm::clamp<float>(SignedDegrees(euler.x), -upLimit, downLimit),
                      glm::clamp<float>(SignedDegrees(euler.y), -leftRightLimit, leftRightLimit), euler.z});
}

}  // namespace velmo
