/*
 * Checks meshes by the volume they enclose, which shows holes and reversed faces at once, and
 * checks clipping and distance functions against values worked out by hand.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "bake/geometry/meshing.h"

namespace velmo::bake {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Negative for a surface that is inside out, and wrong for one with holes.
float Volume(const Surface& surface) {
  float volume = 0;
  // Each triangle adds the signed volume of the tetrahedron it forms with the origin. Over a
  // closed surface the parts outside cancel, wherever the solid lies.
  for (auto i = surface.indices.begin(); i != surface.indices.end(); i += 3)
    volume +=
        glm::dot(surface.positions[i[0]], glm::cross(surface.positions[i[1]], surface.positions[i[2]])) / 6;
  return volume;
}

Surface Meshed(const std::vector<Lump>& lumps) {
  const Sculpture sculpture(lumps);
  return MeshField(sculpture, sculpture.Bounds(), 0.1f);
}

TEST(Geometry, EveryWayOfMakingASolidClosesItRightSideOut) {
  const Surface ball = Meshed({{.at = {3, 1, 2}}});
  Surface simplified = ball;
  simplified.Simplify(1000);
  EXPECT_LE(simplified.TriangleCount(), 1000u);

  // The expected volumes follow from unit radii: the mirrored capsule is a ball plus a cylinder of
  // length 1, taken twice, and carving out a ball of radius 0.5 removes an eighth. The lathe turns
  // a cylinder of radius 1 and height 2.
  const std::pair<Surface, float> solids[] = {
      {ball, 4 * kPi / 3},
      {simplified, 4 * kPi / 3},
      {MirroredCopy(ball), 4 * kPi / 3},
      {Meshed({{.at = {2, 0, 0}, .to = {{2, 1, 0}}, .mirror = true}}), 2 * (4 * kPi / 3 + kPi)},
      {Meshed({{}, {.radii = Vec3(0.5f), .carve = true}}), 4 * kPi / 3 * 7 / 8},
      {Lathe({{0, 2}, {1, 2}, {1, 2}, {1, 0}, {1, 0}, {0, 0}}, 48), 2 * kPi},
      {Loft({.path = {{0, 0, 0}, {0, 0, 3}}, .radii = {{0, 0}, {2, 1}}, .sides = 48}), 0},
  };
  for (const auto& [surface, volume] : solids) {
    // The open cone has its tip at the origin, from where its wall encloses nothing.
    EXPECT_NEAR(Volume(surface), volume, 0.03f * volume + 1e-3f);
  }
  // The cone's volume is zero whichever way it faces, so its direction is read from a normal,
  // which must point away from the z axis.
  const Surface& cone = solids[6].first;
  EXPECT_GT(glm::dot(cone.normals.back(), cone.positions.back() * Vec3(1, 1, 0)), 0);
}

TEST(Geometry, ClippingCutsAlongTheEdgeOfTheRegion) {
  Surface ball = Meshed({{}});
  ball.Clip([](Vec3 point) { return point.y - 0.333f; });
  Box box;
  for (Vec3 position : ball.positions) box.Include(position);
  // Far tighter than the mesh's own spacing, so triangles must be cut at the edge and not merely
  // dropped.
  EXPECT_NEAR(box.max.y, 0.333f, 1e-5f);
  EXPECT_NEAR(box.min.y, -1, 1e-2f);
}

TEST(Geometry, PointsFindTheSurface) {
  const Field egg = [](Vec3 point) { return EllipsoidDistance(point, {1, 2, 1}); };
  EXPECT_NEAR(egg(Project(egg, {1, 1, 1})), 0, 1e-4f);
  // At y = 1 the egg satisfies 1/4 + z² = 1, and the ray coming from z = -3 meets the nearer side.
  EXPECT_NEAR(Cast(egg, {{0, 1, -3}, kForward}, 5).z, -std::sqrt(0.75f), 1e-4f);
  EXPECT_NEAR(TaperedCapsuleDistance({0, 5, 0}, {0, 0, 0}, {0, 3, 0}, 1, 0.5f), 1.5f, 1e-5f);
}

}  // namespace
}  // namespace velmo::bake
