#pragma once

#include "data/config/values.h"
#include "engine/scene/scene_object.h"

namespace velmo {

// The automatic camera: glides the pivot that it sits on, and the camera that is the pivot's first child, to
// a pose, and pushes CameraEvent::ChangeFinish on arrival.
class CameraLerpChange : public Component {
 public:
  float speed = 7;  // the share of the remaining way that is covered in a second
  bool isActive = true;

  // The three do nothing unless `isActive`. The last is false when that pose is the target already, and then
  // does not restart a finished glide.
  void Change(float px, float py, float pz, float ax, float ay, float az, float cz);
  void Change(Vec3 position);
  bool Change(const CameraFloatData& pose);

  bool IsTarget(const CameraFloatData& pose) const;
  // Where the rig is now.
  CameraFloatData Pose() const;
  void OpenClose(bool isOpen);
  // The pivot's first child.
  SceneObject& CameraObject() const;
  // Logs the pose and its mirror image in the notation of the exercise table.
  void PrintCameraData() const;

  void Describe(FieldList& fields) override;

 private:
  void OnUpdate() override;
  bool HasArrived() const;

  Vec3 m_position{0};
  Vec3 m_angles{0};
  float m_cameraZ = 0;
  bool m_stopped = false;
};

}  // namespace velmo
