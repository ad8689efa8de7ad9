/*
 * Turns capsules and planes into world-space obstacles and moves a ball out of them; a nonzero
 * normal is what marks an obstacle as a plane.
 */
#include "engine/animation/spring_collider.h"

#include "engine/scene/fields.h"

namespace velmo {

Vec3 Obstacle::PushOut(Vec3 centre, float ballRadius) const {
  if (normal != Vec3(0))
    return centre + normal * std::max(ballRadius - glm::dot(centre - from, normal), 0.0f);
  const Vec3 core = ClosestPointOnSegment(centre, from, to);
  const float distance = glm::distance(centre, core);
  const float clearance = radius + ballRadius;
  // A centre on the core line gives no direction to push in and is left alone. Otherwise, with a
  // clearance of 0.12, a ball 0.06 away is moved to twice that distance.
  return distance >= clearance || distance == 0 ? centre : core + (centre - core) * (clearance / distance);
}

void SpringCapsule::Describe(FieldList& fields) {
  fields.Add("from", from);
  fields.Add("to", to);
  fields.Add("radius", radius);
}

Obstacle SpringCapsule::InWorld() const {
  return {Object().ToWorld(from), Object().ToWorld(to), radius * Object().WorldScale().x};
}

void SpringPlane::Describe(FieldList& fields) {
  fields.Add("point", point);
  fields.Add("normal", normal);
}

Obstacle SpringPlane::InWorld() const {
  // Unit length lets PushOut read the dot product as a distance.
  return {.from = Object().ToWorld(point), .normal = Object().Rotation() * glm::normalize(normal)};
}

}  // namespace velmo
