#pragma once

#include "engine/render/camera.h"

namespace velmo {

// Slides an object over the floor while the player drags on the Control beside it.
class DragMove : public Component {
 public:
  Handle<SceneObject> MoveT;
  Vec3 scale{1, 0, 1};        // of the movement in the world
  Handle<Camera> mainCamera;  // the main one unless it is set

  // In pixels.
  void OnDrag(Vec2 delta);

  void Describe(FieldList& fields) override;

 private:
  void OnCreate() override;
};

}  // namespace velmo
