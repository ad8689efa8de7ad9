/*
 * Drives the coach's blink by hand and measures how far it closes the eyes. Setting isBlink starts
 * a blink, which moves the Def_cl value of its eye control, and the face and brow meshes follow on
 * their shape 0.
 */
#include "character/face/auto_blink.h"

#include "character/shipped_coach.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// The coach's own blink, which throws no dice of its own here.
class CoachBlink : public ShippedCoach {
 protected:
  CoachBlink() {
    Dress("Anna_1");
    blink = Head().Get<VelmoBlendShapeAutoBlink>();
    blink->threshold = 1;
    RunSeconds(1);
    blink->isBlink = false;
  }

  float Eyes() const { return blink->ecEye->Def_cl(); }
  float Lids() const { return HeadMesh("cf_O_face").BlendShapeWeight(0); }
  float Brows() const { return HeadMesh("cf_O_mayuge").BlendShapeWeight(0); }

  Handle<VelmoBlendShapeAutoBlink> blink;
};

TEST_F(CoachBlink, ABlinkClosesTheEyesFullyAndOpensThemAgain) {
  ASSERT_THAT(Eyes(), Le(1));
  blink->isBlink = true;
  float closest = 0;
  float browsClosest = 0;
  int framesClosed = 0;
  for (int frame = 0; frame < 30 && blink->isBlink; ++frame) {
    RunFrames();
    closest = std::max(closest, Lids());
    browsClosest = std::max(browsClosest, Brows());
    framesClosed += Lids() >= 99;
  }
  EXPECT_THAT(closest, Ge(99));
  EXPECT_THAT(browsClosest, Ge(99));
  EXPECT_THAT(framesClosed, Ge(2)) << "a blink is seen closed";
  EXPECT_FALSE(blink->isBlink) << "the eyes are still closing after half a second";
  RunFrames();
  EXPECT_THAT(Lids(), Le(1));
}

TEST_F(CoachBlink, AtHalfSpeedTheEyesCloseInHalvesUntilTheyCountAsClosed) {
  blink->speed = 0.5f;
  blink->isBlink = true;
  std::vector<float> way;
  for (int frame = 0; frame < 7; ++frame) {
    RunFrames();
    way.push_back(Eyes());
  }
  // Each frame goes half of the way that is left to 100 and drops the fraction: 50, 75, then 87.5
  // as 87 and 93.5 as 93. From 99 this would give 99 again, so 99 has to count as closed.
  EXPECT_THAT(way, ElementsAre(50, 75, 87, 93, 96, 98, 99));
}

TEST_F(CoachBlink, WhileItIsOffTheEyesStayAsTheyAre) {
  blink->isBlink = true;
  RunFrames(2);
  const float halfway = Eyes();
  // Turning it off in mid-blink freezes the value: no frame of the next second closes or opens the
  // eyes further.
  blink->isActive = false;
  RunSeconds(1);
  EXPECT_EQ(Eyes(), halfway);
  EXPECT_EQ(Lids(), halfway);
}

}  // namespace
}  // namespace velmo
