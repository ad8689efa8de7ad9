#pragma once

#include "engine/scene/scene_object.h"

namespace velmo {

// A bone that takes on a share of a joint's turn, so that the skin around the joint neither pinches nor
// wrings. Both are unturned at rest, and the joint twists about x.
class FollowerBone : public Component {
 public:
  Handle<SceneObject> joint;
  float swing = 0;
  float twist = 0;
  // Along each axis, how much of the widening it takes that keeps a bent limb as thick as a straight one.
  std::optional<Vec3> bulge;

  void Describe(FieldList& fields) override;

 private:
  void OnLateUpdate() override;
};

}  // namespace velmo
