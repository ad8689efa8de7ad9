#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/base/math.h"

namespace velmo {
class FieldList;
}

namespace velmo::bake {

// The signed distance to a surface, negative inside. It may fall short of the true distance, but should not
// be much more.
using Field = std::function<float(Vec3)>;

struct Box {
  Vec3 min{1e9f};
  Vec3 max{-1e9f};

  void Include(Vec3 point, float margin = 0) {
    min = glm::min(min, point - margin);
    max = glm::max(max, point + margin);
  }
};

// A union whose crease is filled wherever the two distances are within `blend` of each other.
inline float SmoothMin(float a, float b, float blend) {
  const float overlap = blend - std::abs(a - b);
  return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}
// An intersection with a rounded edge; SmoothMax(a, -b, blend) carves b out of a.
inline float SmoothMax(float a, float b, float blend) { return -SmoothMin(-a, -b, blend); }

// 0 at `from`, 1 at `to`, eased between them; `from` may be the larger.
inline float Ramp(float from, float to, float value) {
  const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

inline Vec3 Mirrored(Vec3 point) { return {-point.x, point.y, point.z}; }

// The first three are centred on the origin; the ring lies flat.
float EllipsoidDistance(Vec3 point, Vec3 radii);
float RoundBoxDistance(Vec3 point, Vec3 halfSize, float rounding);
float RingDistance(Vec3 point, float radius, float thickness);
float TaperedCapsuleDistance(Vec3 point, Vec3 a, Vec3 b, float radiusA, float radiusB);

// One lump of a sculpture as content describes it: an ellipsoid or, with `to`, an ellipsoid swept along a
// line.
struct Lump {
  Vec3 at{0};
  Vec3 radii{1};
  std::vector<Vec3> to;  // the points that the sweep passes after `at`
  float taper = 1;       // the size at the end of the sweep, relative to its start
  Vec3 euler{0};         // turns the ellipsoid, not the line
  float blend = 0;       // with the lumps before it
  bool carve = false;
  bool mirror = false;  // a second one across x = 0

  void Describe(FieldList& fields);
};

// Lumps joined in their order. Usable as a Field.
class Sculpture {
 public:
  explicit Sculpture(const std::vector<Lump>& lumps);

  float operator()(Vec3 point) const;
  const Box& Bounds() const { return m_bounds; }

 private:
  struct Piece {
    Lump lump;
    Quat toLocal;
    Vec3 centre;  // of a sphere around the piece
    float reach;

    float Distance(Vec3 point) const;
  };

  void Add(const Lump& lump);

  std::vector<Piece> m_pieces;
  Box m_bounds;
};

// `spread` is how far around the point the field is felt: a larger one gives softer shading.
Vec3 NormalAt(const Field& field, Vec3 point, float spread = 5e-4f);
// The point of the surface that is reached by going down the field's slope.
Vec3 Project(const Field& field, Vec3 point);
// The first point of the surface on a ray from outside; where the ray misses, its point nearest to the
// surface.
Vec3 Cast(const Field& field, const Ray& ray, float range = 1);

}  // namespace velmo::bake
