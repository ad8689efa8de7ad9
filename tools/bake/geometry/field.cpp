/*
 * Measures signed distances to simple solids, folds lumps into one Sculpture, and finds points and
 * normals on the surface of a Field. A Sculpture prepares its pieces and bounds on construction; a
 * call then folds the pieces in their given order, so a carve cuts only what came before it.
 * NormalAt and Project feel out the field around a point through Slope, while Cast needs only the
 * distances along its ray.
 */
#include "bake/geometry/field.h"

#include <glm/ext/quaternion_common.hpp>

#include "engine/scene/fields.h"

namespace velmo::bake {
namespace {

constexpr float kOnSurface = 2e-6f;

float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

// How far along a line the point's foot is, from 0 to 1.
float Along(Vec3 point, Vec3 line) {
  return std::clamp(glm::dot(point, line) / std::max(glm::dot(line, line), 1e-12f), 0.0f, 1.0f);
}

// Central differences, at six calls of the field. The result keeps its length, which tells Project
// how fast the field really changes.
Vec3 Slope(const Field& field, Vec3 point, float spread) {
  Vec3 slope;
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 step{0};
    step[axis] = spread;
    slope[axis] = (field(point + step) - field(point - step)) / (2 * spread);
  }
  return slope;
}

}  // namespace

// Exact for a sphere and along the axes, an estimate elsewhere: radii (2, 1, 1) and point (4, 0,
// 0) give level 2 and 2 * 1 / 1 = 2. At the centre the quotient would be 0 / 0, so the smallest
// radius answers there, negated.
float EllipsoidDistance(Vec3 point, Vec3 radii) {
  const float level = glm::length(point / radii);
  if (level < 1e-4f) return Largest(-radii);
  return level * (level - 1) / glm::length(point / (radii * radii));
}

float RoundBoxDistance(Vec3 point, Vec3 halfSize, float rounding) {
  const Vec3 beyond = glm::abs(point) - halfSize + rounding;
  return glm::length(glm::max(beyond, 0.0f)) + std::min(Largest(beyond), 0.0f) - rounding;
}

float RingDistance(Vec3 point, float radius, float thickness) {
  return glm::length(Vec2(glm::length(Vec2(point.x, point.z)) - radius, point.y)) - thickness;
}

float TaperedCapsuleDistance(Vec3 point, Vec3 a, Vec3 b, float radiusA, float radiusB) {
  const float length = glm::distance(a, b);
  // One ball then holds the other, and 1 - sine * sine below would not be positive. This also
  // catches a and b coinciding.
  if (std::abs(radiusA - radiusB) >= length)
    return std::min(glm::distance(point, a) - radiusA, glm::distance(point, b) - radiusB);
  const Vec3 axis = (b - a) / length;
  const float along = glm::dot(point - a, axis);
  const float across = glm::length(point - a - axis * along);
  const float sine = (radiusA - radiusB) / length;
  // On a slanted side the nearest ball is shifted from the point's foot toward the thicker end.
  const float t = std::clamp((along - across * sine / std::sqrt(1 - sine * sine)) / length, 0.0f, 1.0f);
  return glm::distance(point, a + (b - a) * t) - Lerp(radiusA, radiusB, t);
}

void Lump::Describe(FieldList& fields) {
  fields.Add("at", at);
  fields.Add("radii", radii);
  fields.Add("to", to);
  fields.Add("taper", taper);
  fields.Add("euler", euler);
  fields.Add("blend", blend);
  fields.Add("carve", carve);
  fields.Add("mirror", mirror);
}

Sculpture::Sculpture(const std::vector<Lump>& lumps) {
  for (const Lump& lump : lumps) Add(lump);
}

void Sculpture::Add(const Lump& lump) {
  Box line;
  line.Include(lump.at);
  for (Vec3 point : lump.to) line.Include(point);
  const float thickness = Largest(lump.radii) * std::max(lump.taper, 1.0f);
  m_pieces.push_back({lump, glm::conjugate(FromEuler(lump.euler)), (line.min + line.max) / 2.0f,
                      glm::distance(line.min, line.max) / 2 + thickness});
  // A carve only takes away, so it cannot widen the bounds.
  if (lump.carve) return;
  for (Vec3 corner : {line.min, line.max}) {
    m_bounds.Include(corner, thickness + lump.blend);
    if (lump.mirror) m_bounds.Include(Mirrored(corner), thickness + lump.blend);
  }
}

float Sculpture::Piece::Distance(Vec3 point) const {
  if (lump.to.empty()) return EllipsoidDistance(toLocal * (point - lump.at), lump.radii);
  float nearest = 1e9f;
  for (std::size_t i = 0; i < lump.to.size(); ++i) {
    const Vec3 start = i == 0 ? lump.at : lump.to[i - 1];
    const Vec3 local = toLocal * (point - start);
    const Vec3 line = toLocal * (lump.to[i] - start);
    const float t = Along(local / lump.radii, line / lump.radii);
    // The taper advances by stretches, not by length: with two points in `to` and a taper of 0.5,
    // the size at the first is 0.75.
    const float size = Lerp(1, lump.taper, (i + t) / lump.to.size());
    nearest = std::min(nearest, EllipsoidDistance(local - line * t, lump.radii * size));
  }
  return nearest;
}

float Sculpture::operator()(Vec3 point) const {
  float distance = 1e9f;
  for (const Piece& piece : m_pieces) {
    const float sign = piece.lump.carve ? -1 : 1;
    // A piece too far off to matter answers 1e9, which leaves the distance as it was. With a
    // distance of 0.01 and a blend of 0.02, that is beyond 0.06 from its sphere.
    const auto join = [&](Vec3 at) {
      // Twice the blend, because an ellipsoid's distance falls short.
      if (glm::distance(at, piece.centre) - piece.reach > 2 * (std::abs(distance) + piece.lump.blend))
        return 1e9f;
      return piece.Distance(at);
    };
    const float own =
        piece.lump.mirror ? SmoothMin(join(point), join(Mirrored(point)), piece.lump.blend / 2) : join(point);
    // For a carve the two signs make this SmoothMax(distance, -own, blend).
    distance = sign * SmoothMin(sign * distance, own, piece.lump.blend);
  }
  return distance;
}

Vec3 NormalAt(const Field& field, Vec3 point, float spread) {
  const Vec3 slope = Slope(field, point, spread);
  return glm::dot(slope, slope) > 1e-12f ? glm::normalize(slope) : kUp;
}

Vec3 Project(const Field& field, Vec3 point) {
  for (int step = 0; step < 8; ++step) {
    const float distance = field(point);
    if (std::abs(distance) < 10 * kOnSurface) break;
    const Vec3 slope = Slope(field, point, 5e-4f);
    // A Newton step: distance 0.1 at slope 0.8 moves the point 0.125. The floor of 0.25 keeps a
    // faint slope from flinging it away.
    point -= slope * (distance / std::max(glm::dot(slope, slope), 0.25f));
  }
  return point;
}

Vec3 Cast(const Field& field, const Ray& ray, float range) {
  float travelled = 0;
  float nearest = 1e9f;
  float nearestAt = 0;
  for (int step = 0; step < 200 && travelled < range; ++step) {
    const float distance = field(ray.origin + ray.direction * travelled);
    if (std::abs(distance) < nearest) {
      nearest = std::abs(distance);
      nearestAt = travelled;
    }
    if (nearest < kOnSurface) break;
    // The shortened step leaves room for a field that slightly overstates, and a negative distance
    // steps back.
    travelled += distance * 0.9f;
  }
  return ray.origin + ray.direction * nearestAt;
}

}  // namespace velmo::bake
