#pragma once

#include "engine/scene/scene_object.h"

namespace velmo {

// A turntable: turns a model while the player drags on the Control beside it.
class DragRotate : public Component {
 public:
  Handle<SceneObject> RotateT;
  float UpLimit = 0;  // the largest pitch each way, both positive
  float DowmLimit = 0;
  int direction = 1;
  float speed = 7;  // of the return

  // In pixels.
  void OnDrag(Vec2 delta);
  // Lets the model swing back to the front.
  void TurnZeroAndClose() { m_turningZero = true; }
  void ActiveOrStopDrag(bool isActive);

  void Describe(FieldList& fields) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  bool m_turningZero = false;
};

}  // namespace velmo
