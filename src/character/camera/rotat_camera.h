#pragma once

#include "character/camera/gestures.h"
#include "engine/scene/scene_object.h"

namespace velmo {

// Orbits with one finger or the left mouse button.
class RotatCamera : public Component {
 public:
  Handle<SceneObject> RotatCameraTrans;
  float UpLimit = 40;  // pitch, in degrees
  float DowmLimit = -10;
  int direction = 1;
  float sensitivity = 0.33f;  // degrees a pixel
  float speed = 100;
  bool isLerp = false;

  // Opening takes over from wherever the object is turned to.
  void OpenClose(bool isOpen);
  void SetTarget(Vec3 localAngles);

  void Describe(FieldList& fields) override;

 private:
  void OnUpdate() override;
  void Turn(Vec2 pixels);
  void Approach();

  MouseDrag m_mouse{MouseButton::Left};
  Vec3 m_target{0};
  bool m_rotating = false;
  bool m_open = false;
};

}  // namespace velmo
