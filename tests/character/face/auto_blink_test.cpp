#include "character/face/auto_blink.h"

#include "character/coach_test.h"
#include "character/face/expression_controls.h"

namespace velmo {
namespace {

// The eyes count as open again only once they have been shut; a weight is a whole number, and 99 of 100 is
// shut.
TEST_F(CoachTest, TheCoachBlinksShutAndOpensAgain) {
  Dress("Maya_1");
  const float& shut = *Coach().head->Get<ExpressionControlEye>()->Find("Def_cl");
  std::vector<float> seen;
  for (int blinks = 0; blinks < 3;) {
    ASSERT_TRUE(RunUntil([&] { return shut >= 99; }, 20)) << "blink " << blinks;
    ASSERT_TRUE(RunUntil([&] { return shut <= 0; }, 1)) << "blink " << blinks;
    ++blinks;
  }

  Coach().SetGaze(false, false);
  RunFrames();
  const float held = shut;
  RunSeconds(10);
  EXPECT_EQ(shut, held) << "a coach who must not blink keeps their eyes as they are";
}

}  // namespace
}  // namespace velmo
