/*
 * Tests callbacks at the end of an animator's cross-fade and clips that keep running while game
 * time stands still. The first fixture moves an Animator between two states with one trigger and
 * collects the calls as letters. The second animates a collider's radius, so that the radius tells
 * how far a clip has come.
 */
#include "core/animation/animation_ctrl.h"
#include "core/animation/animation_extensions.h"
#include "core/animation/animator_extension.h"
#include "core/component_types.h"
#include "engine/host/time.h"
#include "engine/scene/collider.h"
#include "engine/scene/template.h"
#include "support/clip_file.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

using AnimatorExtension::OnOver;

struct AnimatorCallbackTest : EngineTest {
  AnimatorCallbackTest() : EngineTest(Store::Own) {
    WriteResource("Clip.glb", ClipFile("translation", 1, {0, 0, 0, 0, 1, 0}));
    WriteResource("Moves.json", R"({"triggers": ["Go"], "states": [
      {"name": "A", "clip": "Clip", "transitions": [{"to": "B", "when": "Go", "fade": 0.5}]},
      {"name": "B", "clip": "Clip", "transitions": [{"to": "A", "when": "Go", "fade": 0.5}]}]})");
    animator = Build(R"({"Animator": {"controller": "Moves"}})").Get<Animator>();
    RunFrames();
  }

  std::function<void()> Note(char mark) {
    return [=, this] { calls += mark; };
  }

  // 0.6 seconds outlast the fade of 0.5, so the change of state is complete on return.
  void Cross() {
    animator->SetTrigger("Go");
    RunSeconds(0.6);
  }

  Handle<Animator> animator;
  std::string calls;
};

// At 0.4 seconds the fade of 0.5 is still running and nothing may fire; at 0.6 it is over. The
// callback that registers 'b' runs in the same round as 'a', but 'b' has to wait for a later fade.
// A null callback is accepted and adds nothing.
TEST_F(AnimatorCallbackTest, CallbacksFireWhenTheCrossFadeOutHasEndedAndMayRegisterAgain) {
  OnOver(animator, true, [this] { OnOver(animator, true, Note('b')); });
  OnOver(animator, true, Note('a'));
  OnOver(animator, false, Note('n'));
  OnOver(animator, true, nullptr);
  RunSeconds(1);
  animator->SetTrigger("Go");
  RunSeconds(0.4);
  EXPECT_EQ(calls, "");
  RunSeconds(0.2);
  EXPECT_EQ(calls, "a");
  Cross();
  Cross();
  EXPECT_EQ(calls, "anb");
}

TEST_F(AnimatorCallbackTest, ClearedCallbacksAndThoseOfADeadAnimatorAreDropped) {
  OnOver(animator, true, Note('x'));
  AnimatorExtension::ClearAllCallBack();
  Cross();
  OnOver(animator, true, Note('y'));
  // The callback is still registered when its animator goes, so it must be dropped without being
  // called.
  animator->Object().Destroy();
  RunSeconds(1);
  EXPECT_EQ(calls, "");
}

struct AnimationCtrlTest : EngineTest {
  AnimationCtrlTest() : EngineTest(Store::Own) {
    AddCoreComponents(Service<ComponentTypes>());
    // The radius grows from 1 to 3 in one second, and the event halfway starts the next control.
    WriteResource("Grow.json", R"({"events": [{"time": 0.5, "text": "PlayNextAnimation"}],
      "tracks": [{"component": "Collider", "field": "radius", "keys": [[0, 1], [1, 3]]}]})");
    SceneObject& both = Build(R"({"active": false, "children": [
      {"name": "First", "Collider": {}, "ClipPlayer": {"clips": ["Grow"]},
       "AnimationCtrl": {"clipName": "Grow", "nextAnimationCtrl": "Second"}},
      {"name": "Second", "Collider": {}, "ClipPlayer": {"clips": ["Grow"]}, "AnimationCtrl": {"clipName": "Grow"}}]})");
    first = both.Require("First").Get<AnimationCtrl>();
    // Game time stops here, so a clip can advance by unscaled time alone.
    Time::SetScale(0);
  }

  static float Radius(Handle<AnimationCtrl> of) { return of->Object().Get<Collider>()->radius; }

  Handle<AnimationCtrl> first;
  bool completed = false;
};

TEST_F(AnimationCtrlTest, AClipPlaysThroughAPauseAndHandsOver) {
  // An empty name is reported and must not activate the object, whose parent starts out inactive.
  first->Play("", true);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("clipName is null or empty!"));
  EXPECT_FALSE(first->IsLive());

  first->Play("Grow", true, [this] { completed = true; });
  RunSeconds(0.95);
  EXPECT_FALSE(completed);
  RunSeconds(0.1);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(Radius(first), 3);
  // The second clip starts at 0.5 and has run for about 0.55 of the 1.05 seconds, which gives 1 +
  // 2 * 0.55 = 2.1. The tolerance allows for whole frames.
  EXPECT_NEAR(Radius(first->nextAnimationCtrl), 2.1, 0.15);
}

TEST_F(AnimationCtrlTest, AClipPlaysBackwardsThroughAPause) {
  // The routine is started directly on the component, so the inactive parent has to be switched on
  // by hand.
  first->Object().Parent()->SetActive(true);
  first->StartRoutine(AnimationExtensions::ReverseNonTimeScale(first->Object().Get<ClipPlayer>(), "Grow",
                                                               [this] { completed = true; }));
  // No frame has run yet: starting the routine already puts the clip at its end.
  EXPECT_FLOAT_EQ(Radius(first), 3);
  RunSeconds(1.1);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(Radius(first), 1);
}

}  // namespace
}  // namespace velmo
