/*
 * Finds what a ray hits among the scene's capsules. CastRay asks each live collider for its
 * distance along the ray and keeps the smallest. Intersect works in world units, so the ray's
 * direction must have length 1 for a step to equal the gap.
 */
#include "engine/scene/collider.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/service.h"

namespace velmo {

void Collider::Describe(FieldList& fields) {
  fields.Add("from", from);
  fields.Add("to", to);
  fields.Add("radius", radius);
}

// Steps along the ray by the distance to the surface, which can never step through it.
std::optional<float> Collider::Intersect(const Ray& ray) const {
  constexpr int kMaxSteps = 64;
  constexpr float kTouching = 1e-3f;
  constexpr float kReach = 1000;

  const Vec3 a = Object().ToWorld(from);
  const Vec3 b = Object().ToWorld(to);
  const Vec3 scale = Object().WorldScale();
  // The largest axis scale serves for all: scale (1, 2, 1) makes a radius of 0.1 into 0.2.
  const float worldRadius = radius * glm::max(scale.x, glm::max(scale.y, scale.z));
  float travelled = 0;
  for (int step = 0; step < kMaxSteps && travelled < kReach; ++step) {
    const Vec3 point = ray.origin + ray.direction * travelled;
    const float gap = glm::distance(point, ClosestPointOnSegment(point, a, b)) - worldRadius;
    // A ray that starts inside has a negative gap and returns 0 at once.
    if (gap < kTouching) return travelled;
    travelled += gap;
  }
  return std::nullopt;
}

std::optional<RayHit> CastRay(const Ray& ray) {
  std::optional<RayHit> nearest;
  for (const Handle<Collider>& collider : Service<Scene>().Top().GetAllBelow<Collider>()) {
    const std::optional<float> distance = collider->IsLive() ? collider->Intersect(ray) : std::nullopt;
    if (distance && (!nearest || *distance < nearest->distance))
      nearest = RayHit{collider->Object(), *distance};
  }
  return nearest;
}

}  // namespace velmo
