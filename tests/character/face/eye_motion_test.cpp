#include "character/face/eye_motion.h"

#include "character/coach_test.h"
#include "character/face/blend_shapes.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/named.h"

namespace velmo {
namespace {

// The irises follow a target within their range of motion, and glance about without one.
TEST_F(CoachTest, TheEyesFollowATargetAndGlanceAboutWithoutOne) {
  Dress("Priya_1");
  EyeMotion3D& eyes = *Coach().head->Get<EyeMotion3D>();
  const Handle<SkinnedMeshRenderer> iris = RequireNamed<SkinnedMeshRenderer>(*Coach().head, "cf_Ohitomi_L02");
  eyes.FindOrCreateEyePositionGizmo();
  ASSERT_TRUE(eyes.eyePosition);
  eyes.randomGlance = false;
  SceneObject& target = SceneObject::Create("Target");
  eyes.lookTarget = target;

  const auto lookAfterASecond = [&](Vec3 offset) {
    target.SetLocalPosition(eyes.eyePosition->Position() + offset);
    RunSeconds(1);
    return std::pair(ShapeWeight(iris, eyes.lookRightIndex), ShapeWeight(iris, eyes.lookLeftIndex));
  };
  const auto [right, notLeft] = lookAfterASecond({0.5f, 0, 0.5f});
  EXPECT_NEAR(right, eyes.rangeOfMotion, 1);
  EXPECT_EQ(notLeft, 0);
  const auto [notRight, left] = lookAfterASecond({-0.5f, 0, 0.5f});
  EXPECT_EQ(notRight, 0);
  EXPECT_NEAR(left, eyes.rangeOfMotion, 1);
  EXPECT_LT(ShapeWeight(iris, eyes.lookUpIndex) + ShapeWeight(iris, eyes.lookDownIndex), 2) << "level";

  eyes.lookTarget = nullptr;
  RunSeconds(1);
  EXPECT_LT(ShapeWeight(iris, eyes.lookLeftIndex), 1) << "with nothing to look at, the eyes come back";
  eyes.SetRandomGlance(true);
  float widest = 0;
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames();
    for (const int index : {eyes.lookUpIndex, eyes.lookDownIndex, eyes.lookLeftIndex, eyes.lookRightIndex}) {
      widest = std::max(widest, ShapeWeight(iris, index));
      EXPECT_LE(ShapeWeight(iris, index), eyes.rangeOfMotion);
    }
  }
  EXPECT_GT(widest, 1) << "ten seconds without one glance";
}

}  // namespace
}  // namespace velmo
