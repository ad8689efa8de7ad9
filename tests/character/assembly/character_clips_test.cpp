// How the coach's gaze and springs follow the kind of clip they play.

#include "character/assembly/character_manager.h"
#include "character/face/auto_blink.h"
#include "character/face/head_cortrol.h"
#include "character/shipped_coach.h"
#include "core/player_utility.h"
#include "data/config/sport.h"
#include "engine/animation/animator.h"
#include "engine/animation/spring_bone.h"

namespace velmo {
namespace {

// Starts from a dressed coach in the idle clip, with frames run so that gaze and blinking have
// settled.
class CoachClips : public ShippedCoach {
 protected:
  CoachClips() {
    Dress("LinYue_1");
    Coach().PlayIdleAnimator("Idle");
    RunFrames();
  }

  bool Looks() const { return Character().Get<HeadCortrol>()->headLook; }
  bool Blinks() const { return Head().Get<VelmoBlendShapeAutoBlink>()->isActive; }
};

TEST_F(CoachClips, ATouchStopsTheGazeUntilItsClipEndsAndThenTheStoredChoiceComesBack) {
  // With 1 the gaze must come back after the touch; with 0 it must stay off, so the end of a clip
  // cannot simply switch it on.
  for (const int prefersLook : {1, 0}) {
    PlayerUtility::SetInt("Character", prefersLook);
    Coach().PlayIdleAnimator("Idle");
    RunFrames();
    ASSERT_EQ(Looks(), prefersLook == 1);

    Coach().PlayTouchAnimator("Touch_Wave");
    RunFrames();
    EXPECT_FALSE(Looks());
    EXPECT_FALSE(Blinks());
    RunSeconds(2);  // of a clip of 3 seconds
    EXPECT_FALSE(Blinks());

    // Blinking marks the end of the touch; by then another clip must be playing.
    ASSERT_TRUE(RunUntil([&] { return Blinks(); }, 3));
    EXPECT_NE(Coach().CoachAnimator().CurrentState(), "Touch_Wave");
    EXPECT_EQ(Looks(), prefersLook == 1);
  }
}

TEST_F(CoachClips, AnExerciseSwitchesTheSpringsByItsListAndThoseBeyondItOn) {
  constexpr int kSquat = 8;
  struct Case {
    std::vector<int> list;
    std::vector<bool> enabled;  // of the first two, in hierarchy order
  };
  // Entry i switches spring i, and springs past the end of the list are on. The order matters: {1,
  // 0} leaves the second spring off, so {0} has to switch it on again, and the empty list does the
  // same for the first.
  for (const auto& [list, enabled] :
       {Case{{1, 0}, {true, false}}, Case{{0}, {false, true}}, Case{{}, {true, true}}}) {
    ConfigDataSport::Edit(kSquat).enableDBList = list;
    Coach().PlaySportAnimator("Squat", kSquat);
    RunFrames();
    const std::vector<Handle<SpringBone>> springs = Character().GetAllBelow<SpringBone>();
    ASSERT_GE(springs.size(), 2);
    for (std::size_t i = 0; i < springs.size(); ++i)
      EXPECT_EQ(springs[i]->Enabled(), i >= enabled.size() || enabled[i]) << list.size() << ", " << i;
  }
}

}  // namespace
}  // namespace velmo
