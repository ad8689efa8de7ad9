#pragma once

#include "character/camera/gestures.h"
#include "engine/scene/scene_object.h"

namespace velmo {

// Pans within a box, with two fingers or the middle mouse button; or follows an object.
class MoveCamera : public Component {
 public:
  enum class ControlState { Pan, Follow };

  Handle<SceneObject> MoveCameraTrans;   // its x and y are the directions of the pan
  Handle<SceneObject> CenterPointTrans;  // what is moved
  float sensitivity = 0.1f;
  Vec3 boxMin{-3, 1, -3};
  Vec3 boxMax{3, 2.5f, 3};
  ControlState controlState = ControlState::Pan;
  Handle<SceneObject> pointParent;  // what is followed

  void OpenClose(bool isOpen);

  void Describe(FieldList& fields) override;

 private:
  void OnUpdate() override;
  void Pan(Vec2 pixels);

  MouseDrag m_mouse{MouseButton::Middle};
  bool m_open = false;
};

}  // namespace velmo
