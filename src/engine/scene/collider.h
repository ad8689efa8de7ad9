#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace velmo {

// A capsule that rays can hit, in its object's space; with both ends in one place, a sphere.
class Collider : public Component {
 public:
  Vec3 from{0};
  Vec3 to{0};
  float radius = 0.1f;

  void Describe(FieldList& fields) override;
  // How far along the ray it is first met.
  std::optional<float> Intersect(const Ray& ray) const;
};

struct RayHit {
  Handle<SceneObject> object;
  float distance = 0;
};

// The nearest live collider in the ray's way. Walks the scene, so it is for taps, not for every frame.
std::optional<RayHit> CastRay(const Ray& ray);

}  // namespace velmo
