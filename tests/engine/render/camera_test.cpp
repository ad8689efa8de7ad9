/*
 * Projects a point to the viewport and sends a ray back through that pixel, which must lead to the
 * point again.
 */
#include "engine/render/camera.h"

#include "support/engine_test.h"

namespace velmo {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ARayThroughThePixelOfAPointMeetsIt) {
  Build(R"({"position": [0, 2, 3], "euler": [10, 180, 0], "Camera": {}})");
  const Vec3 point{-1, 2, 0};
  const Vec3 seen = Camera::Main()->WorldToViewport(point);
  // Turned half round, the camera has -x on its right, and tilted down it sees a point at its own
  // height above the middle.
  EXPECT_GT(seen.x, 0.5f);
  EXPECT_GT(seen.y, 0.5f);

  const Ray ray = Camera::Main()->ScreenPointToRay(Vec2(seen) * Vec2(host.screenSize));
  EXPECT_LT(Angle(ray.direction, point - ray.origin), 0.01f);
}

}  // namespace
}  // namespace velmo
