#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace velmo {

// A collider as it stands in the world in one frame: a capsule, or with a normal, the space below a plane.
struct Obstacle {
  Vec3 from{0};
  Vec3 to{0};
  float radius = 0;
  Vec3 normal{0};

  // The nearest place where a ball is clear of it.
  Vec3 PushOut(Vec3 centre, float ballRadius) const;
};

// What spring bones do not pass through. Sizes are in the object's own space.
class SpringCollider : public Component {
 public:
  virtual Obstacle InWorld() const = 0;
};

// With both ends in one place, a sphere.
class SpringCapsule : public SpringCollider {
 public:
  Vec3 from{0};
  Vec3 to{0};
  float radius = 0.1f;

  void Describe(FieldList& fields) override;
  Obstacle InWorld() const override;
};

// Keeps bones on the side to which its normal points.
class SpringPlane : public SpringCollider {
 public:
  Vec3 point{0};
  Vec3 normal = kUp;

  void Describe(FieldList& fields) override;
  Obstacle InWorld() const override;
};

}  // namespace velmo
