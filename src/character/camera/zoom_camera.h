#pragma once

#include "engine/scene/scene_object.h"

namespace velmo {

// Moves an object along its local z with a pinch or the mouse wheel.
class ZoomCamera : public Component {
 public:
  Handle<SceneObject> ZoomCameraTrans;
  float CLoseLimit = -1;  // the highest z
  float FarLimit = -5;    // the lowest
  int direction = 1;
  float sensitivity = 1;  // the way of ten notches, or of a pinch of a thousand pixels
  float speed = 10;
  bool isLerp = true;

  // Opening takes over from wherever the object is.
  void OpenClose(bool isOpen);
  void SetTarget(float localZ);

  void Describe(FieldList& fields) override;

 private:
  void OnUpdate() override;
  void Zoom(float amount);
  void Approach();

  float m_target = 0;
  bool m_zooming = false;
  bool m_open = false;
};

}  // namespace velmo
