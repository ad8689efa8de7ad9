#include "character/face/head_cortrol.h"

#include "character/coach_test.h"
#include "engine/render/camera.h"

namespace velmo {
namespace {

// Degrees between where the head faces and the way to the camera.
float AwayFromCamera(const SceneObject& head, const Camera& camera) {
  return Angle(head.Rotation(), LookRotation(camera.Object().Position() - head.Position()));
}

TEST_F(CoachTest, TheHeadTurnsToACameraWithinItsReachAndBackWhenLetGo) {
  Dress("Kai_1");
  Coach().PlayIdleAnimator("Idle");
  const SceneObject& head = Coach().character->Require("cf_s_head");
  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  Coach().character->Get<HeadCortrol>()->headLook = true;

  const Vec3 eyes = head.Position();
  camera.Object().SetLocalPosition(eyes + Vec3(1, 0.3f, 1.2f));  // ahead, to the coach's right
  RunSeconds(3);
  EXPECT_LT(AwayFromCamera(head, camera), 5);

  camera.Object().SetLocalPosition(eyes + Vec3(0.2f, 0, -1.5f));  // behind
  RunSeconds(3);
  EXPECT_GT(AwayFromCamera(head, camera), 150) << "the head does not wring round";

  camera.Object().SetLocalPosition(eyes + Vec3(1, 0.3f, 1.2f));
  Coach().character->Get<HeadCortrol>()->headLook = false;
  RunSeconds(3);
  EXPECT_GT(AwayFromCamera(head, camera), 30) << "a coach who must not look keeps to the clip";
}

}  // namespace
}  // namespace velmo
