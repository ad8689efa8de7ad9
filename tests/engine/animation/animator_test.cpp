/*
 * Drives an Animator through a small controller and reads the pose off the object Hip. The fixture
 * writes the clips and the controller first, then builds the figure and runs it briefly, so each
 * test starts in the state Wait. From there the tests switch states by parameters, by exit times
 * or by Play, and compare state names and positions. The expected numbers rest on 60 frames a
 * second.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/host/time.h"
#include "support/clip_file.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() : EngineTest(Store::Own) {
    WriteResource("Clips/Rise.glb", ClipFile("translation", 1, {0, 0, 0, 0, 1, 0}));
    WriteResource("Clips/Aside.glb", ClipFile("translation", 1, {2, 0, 0, 2, 0, 0}));
    // The second key is a quarter turn about y with its signs flipped, which is the same rotation.
    // Blending must take the short way: half of it is 45 degrees, not 135 the other way round.
    WriteResource("Clips/Turn.glb", ClipFile("rotation", 1, {0, 0, 0, 1, 0, -0.70711f, 0, -0.70711f}));
    WriteResource("Clips/Backwards.glb", ClipFile("translation", -1, {0, 0, 0, 0, 1, 0}));
    // Up ends and Top begins at 0.9 in Rise, so they last 0.9 and 0.1 seconds. Top tries Wait
    // first, which Go blocks, and then Up.
    WriteResource("Moves.json", R"({"bools": ["Go"], "triggers": ["Jump"], "states": [
      {"name": "Wait", "clip": "Clips/Aside", "loop": true,
       "transitions": [{"to": "Up", "when": "Go", "fade": 0.2}, {"to": "Turn", "when": "Jump", "exitTime": 0.5}]},
      {"name": "Up", "clip": "Clips/Rise", "to": 0.9, "transitions": [{"to": "Top", "exitTime": 1}]},
      {"name": "Top", "clip": "Clips/Rise", "from": 0.9,
       "transitions": [{"to": "Wait", "unless": "Go", "exitTime": 1}, {"to": "Up", "exitTime": 1}]},
      {"name": "Turn", "clip": "Clips/Turn", "transitions": [{"to": "Wait", "exitTime": 1}]},
      {"name": "Lie", "clip": "Clips/Rise", "stance": "floor", "shows": "Mat"},
      {"name": "Broken", "clip": "Clips/Backwards"}]})");
    SceneObject& figure = Build(R"({"Animator": {"controller": "Moves"},
                                    "children": [{"name": "Hip"}, {"name": "Mat", "active": false}]})");
    animator = figure.Get<Animator>();
    hip = figure.Find("Hip");
    RunFrames();
  }

  Handle<Animator> animator;
  Handle<SceneObject> hip;
};

TEST_F(AnimatorTest, WritesOnlyKeyedChannelsMirroredIntoOurSpace) {
  hip->SetLocalScale(Vec3(3));
  RunFrames();
  EXPECT_EQ(hip->LocalPosition(), Vec3(-2, 0, 0));
  EXPECT_EQ(animator->CurrentClipName(), "Aside");

  // Turn has no keys for position or scale, so the values set by hand must survive.
  hip->SetLocalPosition(Vec3(7));
  animator->Pose("Turn", 0.5f);
  EXPECT_LT(Angle(hip->LocalRotation(), AngleAxis(-45, kUp)), 0.1f);
  EXPECT_EQ(hip->LocalPosition(), Vec3(7));
  EXPECT_EQ(hip->LocalScale(), Vec3(3));
}

TEST_F(AnimatorTest, TheStateBeingLeftStaysCurrentThroughACrossFade) {
  animator->SetBool("Go", true);
  // One frame starts the fade and six more take 0.1 of its 0.2 seconds, so x is halfway from
  // Wait's -2 to Up's 0.
  RunFrames(7);
  EXPECT_EQ(animator->CurrentState(), "Wait");
  EXPECT_EQ(animator->NextState(), "Up");
  EXPECT_NEAR(hip->LocalPosition().x, -1, 0.01f);

  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_NEAR(hip->LocalPosition().x, -1, 0.01f);
  Time::SetScale(1);
  RunFrames(7);
  EXPECT_EQ(animator->CurrentState(), "Up");
  EXPECT_EQ(animator->NextState(), "");
}

TEST_F(AnimatorTest, AChainKeepsItsTempoAndShowsEveryStateEvenInLongFrames) {
  // At scale 17 a frame lasts 17 / 60 = 0.28 seconds, longer than Top's 0.1, yet Top must be seen
  // in each round. Up and Top together make one second, so 30 rounds take 30; time lost at each
  // change would add up beyond the two frames allowed.
  for (const float scale : {1.3f, 17.0f}) {
    Time::SetScale(scale);
    animator->SetBool("Go", true);
    animator->Play("Up", 0);
    const double start = Time::Now();
    for (int round = 0; round < 30; ++round) {
      ASSERT_TRUE(RunUntil([&] { return animator->CurrentState() == "Top"; }, 1));
      ASSERT_TRUE(RunUntil([&] { return animator->CurrentState() == "Up"; }, 1));
    }
    EXPECT_NEAR(Time::Now() - start, 30, scale / 30);
    animator->SetBool("Go", false);
    EXPECT_TRUE(RunUntil([&] { return animator->CurrentState() == "Wait"; }, 1));
  }
}

TEST_F(AnimatorTest, ATriggerWaitsForTheLoopsNextExitTimeAndIsUsedUp) {
  // Wait lets Jump out at 0.5, 1.5 and so on. Set at 0.7, the trigger still waits at 1.4 and has
  // acted by 1.6. If it were not used up, Turn would be current again at the last check.
  RunSeconds(0.7);
  animator->SetTrigger("Jump");
  RunSeconds(0.7);
  EXPECT_EQ(animator->CurrentState(), "Wait");
  RunSeconds(0.2);
  EXPECT_EQ(animator->CurrentState(), "Turn");
  RunSeconds(2);
  EXPECT_EQ(animator->CurrentState(), "Wait");
}

TEST_F(AnimatorTest, PlayEasesWithinAStanceAndCutsToAnother) {
  animator->Play("Up");
  // Unlike in a transition, the new state is current at once, while the pose still eases over from
  // x = -2.
  EXPECT_EQ(animator->CurrentState(), "Up");
  RunFrames(2);
  EXPECT_LT(hip->LocalPosition().x, -1.9f);
  RunSeconds(0.5);
  // Playing the current state again must not restart it: after 33 frames y is 0.55, not near 0.
  animator->Play("Up");
  RunFrames();
  EXPECT_NEAR(hip->LocalPosition().y, 0.55f, 0.02f) << "it goes on";

  const SceneObject& mat = animator->Object().Require("Mat");
  // Lie has another stance, so its first frame is already near y = 0 instead of blending down from
  // 0.55.
  animator->Play("Lie");
  RunFrames();
  EXPECT_LT(hip->LocalPosition().y, 0.02f);
  EXPECT_TRUE(mat.IsActive());
  animator->Play("Wait");
  EXPECT_FALSE(mat.IsActive());
}

TEST_F(AnimatorTest, BadNamesAndFilesAreReportedAndChangeNothing) {
  animator->Play("Fly");
  // Jump exists, but as a trigger and not as a bool.
  animator->SetBool("Jump", true);
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Fly"), HasSubstr("Jump")));
  EXPECT_ANY_THROW(animator->Play("Broken"));
  EXPECT_EQ(animator->CurrentState(), "Wait");

  WriteResource("Astray.json", R"({"states": [{"name": "A", "transitions": [{"to": "B"}]}]})");
  EXPECT_FALSE(Resources().Load<AnimatorController>("Astray"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Clips/Backwards"), HasSubstr("unknown state \"B\"")));
}

}  // namespace
}  // namespace velmo
