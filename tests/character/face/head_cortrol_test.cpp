/*
 * Moves the camera around the dressed coach and measures where the head bone points after it has
 * had time to turn. Two angles tell the cases apart: one to the camera, which is small while the
 * head follows, and one to the upper body, which is small while the head rests.
 */
#include "character/face/head_cortrol.h"

#include "character/shipped_coach.h"

namespace velmo {
namespace {

using testing::Gt;
using testing::Lt;

class CoachLook : public ShippedCoach {
 protected:
  CoachLook() {
    Dress("Anna_1");
    look = Character().Get<HeadCortrol>();
  }

  const SceneObject& HeadBone() const { return Character().Require("cf_s_head"); }
  float DegreesFromCamera() const {
    return Angle(HeadBone().Forward(), camera->Object().Position() - HeadBone().Position());
  }
  float DegreesFromBody() const {
    return Angle(HeadBone().Forward(), Character().Require("cf_j_spine03").Forward());
  }
  // Turns the camera to where the head bone is now, then waits 3 s for the head to settle.
  void PlaceCamera(Vec3 position) {
    camera->Object().SetLocal({position, LookRotation(HeadBone().Position() - position)});
    RunSeconds(3);
  }

  Handle<HeadCortrol> look;
};

TEST_F(CoachLook, TheHeadFollowsACameraWithinItsLimitAndLetsGoOfOneBeyondIt) {
  look->headLook = true;
  for (const Vec3 camera : {Vec3(1.2f, 2.4f, 2.5f), Vec3(-1.5f, 1.6f, 2)}) {
    PlaceCamera(camera);
    EXPECT_THAT(DegreesFromCamera(), Lt(3));
    EXPECT_THAT(DegreesFromBody(), Gt(15));
  }
  PlaceCamera({-3, 2, -0.5f});  // beside and behind: more than 70 degrees away
  EXPECT_THAT(DegreesFromBody(), Lt(8));
}

TEST_F(CoachLook, WithoutLookingTheHeadRestsWhereverTheCameraIs) {
  look->headLook = false;
  PlaceCamera({1.2f, 2.4f, 2.5f});
  EXPECT_THAT(DegreesFromBody(), Lt(8));
  // Shows that the camera did stand well to the side, so a resting head is not mistaken for one
  // that follows.
  EXPECT_THAT(DegreesFromCamera(), Gt(20));
}

}  // namespace
}  // namespace velmo
