/*
 * Moves a pivot and its camera towards a stored pose, a step per frame, and announces the arrival
 * once. The Change overloads end in the one with seven numbers, which stores the target and clears
 * m_stopped. OnUpdate then either blends one step or, when HasArrived, stops and pushes the event.
 * OpenClose(false) also sets m_stopped, and reopening leaves it set until the next Change.
 */
#include "character/camera/camera_lerp_change.h"

#include "core/notification.h"
#include "engine/base/log.h"
#include "engine/host/time.h"
#include "engine/scene/fields.h"

namespace velmo {

void CameraLerpChange::Describe(FieldList& fields) {
  fields.Add("speed", speed);
  fields.Add("isActive", isActive);
}

void CameraLerpChange::Change(float px, float py, float pz, float ax, float ay, float az, float cz) {
  if (!isActive) return;
  m_position = {px, py, pz};
  m_angles = {ax, ay, az};
  m_cameraZ = cz;
  m_stopped = false;
}

void CameraLerpChange::Change(Vec3 position) {
  // Angles and distance come from the rig as it stands, so a glide cut short keeps its halfway
  // angles.
  const CameraFloatData now = Pose();
  Change(position.x, position.y, position.z, now.ax, now.ay, now.az, now.cz);
}

bool CameraLerpChange::Change(const CameraFloatData& pose) {
  if (isActive && IsTarget(pose)) return false;
  Change(pose.px, pose.py, pose.pz, pose.ax, pose.ay, pose.az, pose.cz);
  return true;
}

// Compares with the stored target, not with where the rig is. Angles are compared as plain
// numbers, so 0 and 360 count as different.
bool CameraLerpChange::IsTarget(const CameraFloatData& pose) const {
  constexpr float kSame = 1e-5f;
  return glm::distance(m_position, {pose.px, pose.py, pose.pz}) < kSame &&
         glm::distance(m_angles, {pose.ax, pose.ay, pose.az}) < kSame && m_cameraZ == pose.cz;
}

CameraFloatData CameraLerpChange::Pose() const {
  const Vec3 position = Object().LocalPosition();
  const Vec3 angles = Object().LocalEuler();
  return {position.x, position.y, position.z, angles.x, angles.y, angles.z, CameraObject().LocalPosition().z};
}

void CameraLerpChange::OpenClose(bool isOpen) {
  isActive = isOpen;
  if (!isOpen) m_stopped = true;
}

void CameraLerpChange::PrintCameraData() const {
  const auto [px, py, pz, ax, ay, az, cz] = Pose();
  // The mirror image negates px, ay and az: a pose with px 1 and ay 30 is also logged with -1 and
  // -30.
  for (const float side : {1.0f, -1.0f}) {
    Log::Info("{},{},{},{},{},{},{}", side * px, py, pz, ax, side * ay, side * az, cz);
  }
}

SceneObject& CameraLerpChange::CameraObject() const {
  if (Object().Children().empty()) Fail("the pivot has no camera below it");
  return *Object().Children().front();
}

bool CameraLerpChange::HasArrived() const {
  constexpr float kNear = 0.01f;
  constexpr float kNearDegrees = 0.1f;
  return glm::distance(Object().LocalPosition(), m_position) < kNear &&
         Angle(Object().LocalRotation(), FromEuler(m_angles)) < kNearDegrees &&
         glm::distance(CameraObject().LocalPosition(), {0, 0, m_cameraZ}) < kNear;
}

void CameraLerpChange::OnUpdate() {
  if (!isActive || m_stopped) return;
  if (HasArrived()) {
    // Set before the push, so that a listener that calls Change during it can clear the flag for
    // its new glide.
    m_stopped = true;
    Notification::Push(CameraEvent::ChangeFinish);
    return;
  }
  // At speed 7 and a frame of 0.02 seconds, 0.14 of the remaining way is covered. Steps shrink as
  // the target nears, hence the tolerances in HasArrived.
  const float step = speed * Time::Delta();
  SceneObject& pivot = Object();
  SceneObject& camera = CameraObject();
  pivot.SetLocalPosition(Lerp(pivot.LocalPosition(), m_position, step));
  pivot.SetLocalRotation(Lerp(pivot.LocalRotation(), FromEuler(m_angles), step));
  camera.SetLocalPosition(Lerp(camera.LocalPosition(), {0, 0, m_cameraZ}, step));
}

}  // namespace velmo
