/*
 * Checks the eyes in three settings: on the shipped coach, on a face that only has shape names to
 * link, and on a small face whose weights can be predicted frame by frame. Targets, blinks and
 * custom shapes are set on the component, frames are run, and the outcome is read from its look
 * amounts, from the mesh weights or from messages to a listener. Random behaviour is switched off
 * in the fixtures that run the eyes, and a test that needs it turns it on and checks bounds
 * instead of exact values.
 */
#include "character/face/eye_motion.h"

#include "character/component_types.h"
#include "character/face/amplitude_lip_sync.h"
#include "character/shipped_coach.h"
#include "engine/host/time.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/template.h"

namespace velmo {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::Field;
using testing::Gt;
using testing::Pair;
using testing::Pointwise;

// The coach's eyes, which follow a target that is held up a metre in front of their face.
class CoachEyes : public ShippedCoach {
 protected:
  CoachEyes() {
    Dress("Anna_1");
    eyes = Head().Get<EyeMotion3D>();
    eyes->randomGlance = false;
    // The gaze is measured from the head, the same point that HoldTarget places the target from.
    eyes->eyePosition = Head();
    eyes->lookTarget = SceneObject::Create("Target");
  }

  // The offset is added along the world's axes, with 1 along z, so 0.4 to one side is a gaze of
  // about 22 degrees. The second that follows lets the eyes arrive.
  void HoldTarget(Vec2 offset) {
    eyes->lookTarget->SetPosition(Head().Position() + Vec3(offset, 1));
    RunSeconds(1);
  }
  // Where a look shape takes the iris, on average, in the head's space.
  Vec3 Pull(int shape) const {
    Vec3 sum(0);
    const auto& offsets = HeadMesh("cf_Ohitomi_L02").mesh->blendShapes.at(shape).offsets;
    for (const auto& offset : offsets) sum += offset.position;
    // The divisor is at least 1, so a shape without offsets gives zero, which then fails the tests
    // of direction, and not a division by zero.
    return sum / std::max<float>(offsets.size(), 1);
  }

  Handle<EyeMotion3D> eyes;
};

TEST_F(CoachEyes, TheyFollowATargetWithinTheirRangeAndBothIrisesMoveAlike) {
  // Pointers to members let one loop check all four directions, each with the amount that should
  // rise and its opposite.
  struct Case {
    Vec2 offset;  // toward the coach's right and up
    float EyeMotionBlendAmounts::*rising;
    float EyeMotionBlendAmounts::*falling;
  };
  for (const auto& [offset, rising, falling] :
       {Case{{0.4f, 0}, &EyeMotionBlendAmounts::lookRight, &EyeMotionBlendAmounts::lookLeft},
        Case{{-0.4f, 0}, &EyeMotionBlendAmounts::lookLeft, &EyeMotionBlendAmounts::lookRight},
        Case{{0, 0.4f}, &EyeMotionBlendAmounts::lookUp, &EyeMotionBlendAmounts::lookDown},
        Case{{0, -0.4f}, &EyeMotionBlendAmounts::lookDown, &EyeMotionBlendAmounts::lookUp}}) {
    HoldTarget(offset);
    EXPECT_THAT(eyes->lookAmount.*rising, Gt(15)) << offset.x << ", " << offset.y;
    // The cases follow one another on the same eyes, so the amount that rose for the right has to
    // be back at exactly 0 once the target is on the left.
    EXPECT_EQ(eyes->lookAmount.*falling, 0);
    EXPECT_LE(eyes->lookAmount.*rising, eyes->rangeOfMotion);
  }
  const SkinnedMeshRenderer& left = HeadMesh("cf_Ohitomi_L02");
  // The last case left the target below, so this compares a weight above 15 and not two zeros.
  EXPECT_EQ(left.BlendShapeWeight(eyes->lookDownIndex), eyes->lookAmount.lookDown);
  EXPECT_THAT(HeadMesh("cf_Ohitomi_R02").BlendShapeWeights(), Pointwise(Eq(), left.BlendShapeWeights()));
}

TEST_F(CoachEyes, EachLookShapeTurnsTheIrisItsOwnWay) {
  EXPECT_GT(Pull(eyes->lookRightIndex).x, 0.001f);
  EXPECT_LT(Pull(eyes->lookLeftIndex).x, -0.001f);
  EXPECT_GT(Pull(eyes->lookUpIndex).y, 0.001f);
  EXPECT_LT(Pull(eyes->lookDownIndex).y, -0.001f);
}

TEST_F(CoachEyes, WithoutATargetTheyComeBackToTheMiddle) {
  // A diagonal target raises two amounts at once, and both have to come back.
  HoldTarget({0.4f, 0.4f});
  eyes->lookTarget = {};
  RunSeconds(1);
  EXPECT_LT(eyes->lookAmount.lookRight + eyes->lookAmount.lookUp, 1);
}

// A face whose shapes are named as an artist would name them.
class EyeMotionLinks : public EngineTest {
 protected:
  EyeMotionLinks() : EngineTest(Store::Own) {
    AddCharacterComponents(Service<ComponentTypes>());
    SceneObject& face = Build(R"({"SkinnedMeshRenderer": {}})");
    const std::shared_ptr<Mesh> mesh = Mesh::Quad();
    // The names differ in the case of their first letter, and lookDown is still found. Smile
    // stands at index 0, the value that an unlinked index also has.
    mesh->blendShapes = {{"Smile"}, {"LookUp"},   {"lookDown"},  {"LookLeft"}, {"LookRight"},
                         {"Blink"}, {"saySmall"}, {"sayMedium"}, {"sayLarge"}, {"Frown"}};
    face.Get<SkinnedMeshRenderer>()->mesh = mesh;
    eyes = face.Add<EyeMotion3D>();
    lipSync = face.Add<VelmoBlendShapeLipSync3D>();
  }

  std::vector<std::string> CustomShapeNames() const {
    std::vector<std::string> names;
    for (const EyeMotionCustomShape& shape : eyes->customShapes) names.push_back(shape.shapeName);
    return names;
  }

  Handle<EyeMotion3D> eyes;
  Handle<VelmoBlendShapeLipSync3D> lipSync;
};

TEST_F(EyeMotionLinks, CustomShapesLeaveOutTheEyesAndTheMouthOnceThoseAreLinked) {
  eyes->AutoLinkEyes();
  EXPECT_THAT(std::vector({eyes->lookUpIndex, eyes->lookDownIndex, eyes->lookLeftIndex, eyes->lookRightIndex,
                           eyes->blinkIndex}),
              ElementsAre(1, 2, 3, 4, 5));

  // The lip sync has not found its shapes yet, so they are all 0 and say nothing.
  eyes->AutoLinkCustomShapes(true, lipSync);
  // If the zeros of the lip sync counted as links, Smile would be missing here, as it is shape 0.
  EXPECT_THAT(CustomShapeNames(), ElementsAre("Smile", "saySmall", "sayMedium", "sayLarge", "Frown"));

  lipSync->AutoLinkMouth();
  eyes->AutoLinkCustomShapes(true, lipSync);
  EXPECT_THAT(CustomShapeNames(), ElementsAre("Smile", "Frown"));
  // The entries keep the index of the shape in the mesh, 0 and 9, and not their place in the
  // shortened list.
  EXPECT_THAT(eyes->customShapes, ElementsAre(Field(&EyeMotionCustomShape::shapeIndex, 0),
                                              Field(&EyeMotionCustomShape::shapeIndex, 9)));

  eyes->AutoLinkCustomShapes(false, {});
  // Each call replaces the list: after five and two entries there are ten, one for each shape of
  // the mesh, and not a sum.
  EXPECT_EQ(eyes->customShapes.size(), 10u);
}

// Records the changes of custom shapes in the order they are reported and passes over other
// messages. The argument has to hold an EyeMotionCustomShapeStatus, or the cast throws.
class ShapeListener : public Component {
 public:
  std::vector<std::pair<int, bool>> changes;  // of shape index, and whether it turned on

 private:
  void OnMessage(std::string_view name, const std::any& argument) override {
    if (name != "EyeMotion_OnCustomShapeChanged") return;
    const auto& status = std::any_cast<const EyeMotionCustomShapeStatus&>(argument);
    changes.emplace_back(status.shapeIndex, status.isOn);
  }
};

// A face at the origin with a blink, two look shapes and three custom shapes, two of them of one name, with
// nothing at random until a test says so.
class EyeMotionFace : public EngineTest {
 protected:
  // The order has to match that of the names given to the mesh below, since the values are used as
  // shape indices.
  enum Shape { kBlink, kSmile, kFrown, kSecondSmile, kLookRight, kLookLeft };

  EyeMotionFace() : EngineTest(Store::Own) {
    AddCharacterComponents(Service<ComponentTypes>());
    SceneObject& face = Build(R"({"SkinnedMeshRenderer": {}, "children": [{"name": "Listener"}]})");
    mesh = face.Get<SkinnedMeshRenderer>();
    const std::shared_ptr<Mesh> shapes = Mesh::Quad();
    shapes->blendShapes = {{"Blink"}, {"Smile"}, {"Frown"}, {"Smile"}, {"LookRight"}, {"LookLeft"}};
    mesh->mesh = shapes;
    listener = face.Require("Listener").Add<ShapeListener>();
    eyes = face.Add<EyeMotion3D>();
    eyes->skinnedMeshRenderers = {mesh};
    eyes->lookRightIndex = kLookRight;
    eyes->lookLeftIndex = kLookLeft;
    // Index 6 is one past the last shape. 0 could not stand for none, because it is the blink's
    // shape.
    eyes->lookUpIndex = eyes->lookDownIndex = kLookLeft + 1;  // none
    eyes->eyePosition = face;
    eyes->customShapes = {{kSmile, "Smile"}, {kFrown, "Frown"}, {kSecondSmile, "Smile"}};
    eyes->broadcastCSReceivers = {listener->Object()};
    eyes->randomBlink = eyes->randomGlance = eyes->randomCustomShapes = false;
    RunFrames();
  }

  float Weight(int shape) const { return mesh->BlendShapeWeight(shape); }
  // The weights that a shape took, each once, frame by frame.
  std::vector<float> WeightsOver(int shape, int frames) {
    std::vector<float> weights = {Weight(shape)};
    for (int i = 0; i < frames; ++i) {
      RunFrames();
      if (Weight(shape) != weights.back()) weights.push_back(Weight(shape));
    }
    return weights;
  }

  Handle<SkinnedMeshRenderer> mesh;
  Handle<ShapeListener> listener;
  Handle<EyeMotion3D> eyes;
};

TEST_F(EyeMotionFace, ABlinkClosesInTwoStepsHoldsAndOpensInTwo) {
  eyes->Blink(eyes->blinkDuration);
  eyes->Blink(10);  // while one runs, another does not start
  int framesClosed = 0;
  // Blink has written its first step by the time it returns, so 55 is here before a frame has run.
  std::vector<float> weights = {Weight(kBlink)};
  for (int frame = 0; frame < 20; ++frame) {
    RunFrames();
    framesClosed += Weight(kBlink) == 100;
    if (Weight(kBlink) != weights.back()) weights.push_back(Weight(kBlink));
  }
  // An open eye rests at 5 after a blink and not at 0.
  EXPECT_THAT(weights, ElementsAre(55, 100, 50, 5));
  EXPECT_EQ(framesClosed, 4);  // the frame that closes them, and 0.05 s

  eyes->randomBlink = true;
  std::vector<double> starts;
  // A minute at 60 frames a second. With at most about 5 s from one blink to the next, that makes
  // at least 12 of them.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    const float before = Weight(kBlink);
    RunFrames();
    // A start is the step from 5 to 55, which works from the first random blink on because the
    // blink above left the weight at 5.
    if (before == 5 && Weight(kBlink) == 55) starts.push_back(Time::Now());
  }
  ASSERT_GE(starts.size(), 12u);
  for (std::size_t i = 1; i < starts.size(); ++i) {
    EXPECT_GE(starts[i] - starts[i - 1], 1.5);
    // A start shows only at the end of a frame, so a gap of 5 s can be measured one frame longer.
    EXPECT_LE(starts[i] - starts[i - 1], 5 + host.frameSeconds);
  }
}

TEST_F(EyeMotionFace, WithTimeStoppedNothingStartsAndAClosedBlinkStaysClosed) {
  eyes->randomBlink = eyes->randomGlance = true;
  eyes->SetCustomShapeRandom(true);
  Time::SetScale(0);
  RunSeconds(10);
  EXPECT_THAT(mesh->BlendShapeWeights(), Each(Eq(0)));
  EXPECT_EQ(eyes->lookAmount.lookRight + eyes->lookAmount.lookLeft, 0);

  Time::SetScale(1);
  eyes->randomBlink = false;
  eyes->Blink(eyes->blinkDuration);
  // Two frames take the lids from 55 to 100, so time stops during the hold.
  RunFrames(2);
  Time::SetScale(0);
  RunSeconds(2);
  EXPECT_EQ(Weight(kBlink), 100);
  Time::SetScale(1);
  // 0.2 s are 12 frames, enough for what is left of the 0.05 s hold and the two steps of opening.
  RunSeconds(0.2);
  EXPECT_EQ(Weight(kBlink), 5);
}

TEST_F(EyeMotionFace, TheTargetIsFollowedOnlyWhileThereIsOne) {
  const Handle<SceneObject> target = SceneObject::Create("Target");
  target->SetPosition({0.4f, 0, 1});
  // Without a look target, asking to track one has no effect. SetLookTarget below starts the
  // tracking by itself.
  eyes->SetLookTargetTracking(target);
  EXPECT_FALSE(eyes->lookTargetTracking);

  eyes->SetLookTarget(target);
  RunSeconds(0.5);
  EXPECT_EQ(eyes->lookTargetTracking, target);
  EXPECT_GT(Weight(kLookRight), 30);
  eyes->SetLookTargetTracking(nullptr);
  EXPECT_FALSE(eyes->lookTargetTracking);

  eyes->trackBehind = false;
  target->SetPosition({0.4f, 0, -1});
  RunSeconds(1);
  EXPECT_LT(Weight(kLookRight), 1);
  eyes->SetLookTarget(nullptr);
  RunFrames();
  EXPECT_FALSE(eyes->lookTargetTracking);
}

TEST_F(EyeMotionFace, WithAnAffinityTheEyesKeepToTheTargetOrLeaveItForWholePeriods) {
  const Handle<SceneObject> target = SceneObject::Create("Target");
  target->SetPosition({0.4f, 0, 1});
  eyes->SetLookTarget(target);
  eyes->targetAffinity = true;
  eyes->randomGlance = true;

  // Two minutes at 60 frames a second, enough for a random choice to show both outcomes many
  // times.
  constexpr int kFrames = 120 * 60;
  int framesFollowing = 0;
  std::vector<double> switches;
  bool following = false;
  for (int frame = 0; frame < kFrames; ++frame) {
    RunFrames();
    // The two have to agree in every frame: the target is tracked exactly while there is affinity.
    EXPECT_EQ(eyes->HasAffinity(), eyes->lookTargetTracking == target);
    // std::exchange stores the new state and returns the old one, so a time is noted only in a
    // frame where the two differ.
    if (std::exchange(following, eyes->HasAffinity()) != following) switches.push_back(Time::Now());
    framesFollowing += following;
    // A check settles what the eyes do until the next one.
    if (following && !switches.empty() && Time::Now() - switches.back() > 0.5) {
      EXPECT_GT(Weight(kLookRight), 30);
    }
  }
  // The bounds are wide because the share is random: between 1440 and 5760 of the 7200 frames.
  EXPECT_GT(framesFollowing, kFrames / 5);
  EXPECT_LT(framesFollowing, kFrames * 4 / 5);
  ASSERT_GE(switches.size(), 6u);
  // The eyes change over only at a check, and checks are at least a second apart. The 1e-6 allows
  // for rounding in the clock.
  for (std::size_t i = 1; i < switches.size(); ++i) EXPECT_GE(switches[i] - switches[i - 1], 1 - 1e-6);

  // A chance of 1 or 0 leaves nothing to luck. The 5.1 s outlast the period that is under way, so
  // a check with the new chance has been made by then.
  for (const float chance : {1.0f, 0.0f}) {
    eyes->SetAffinityPercentage(chance);
    RunSeconds(5.1);
    EXPECT_EQ(eyes->HasAffinity(), chance == 1);
  }
  // With the affinity switched off the target is tracked without it, even though the chance was
  // last set to 0.
  eyes->targetAffinity = false;
  RunSeconds(5.1);
  EXPECT_FALSE(eyes->HasAffinity());
  EXPECT_EQ(eyes->lookTargetTracking, target);
}

TEST_F(EyeMotionFace, ShapesFoundByNameMoveAllOfThatName) {
  const auto smiles = [&] { return std::vector({Weight(kSmile), Weight(kFrown), Weight(kSecondSmile)}); };
  // The steps run in order on one face, and each starts from the weights the last one left.
  // Selecting adds 5 a frame, so ten frames give 50. At 10 a frame the rise stops at the new range
  // of 70, and three frames without a selection bring it down to 40.
  const struct {
    const char* what;
    std::function<void()> act;
    int frames;
    std::vector<float> expected;  // of Smile, Frown and the second Smile
  } steps[] = {
      {"select", [&] { eyes->SetCustomShape("Smile"); }, 10, {50, 0, 50}},
      {"faster and lower",
       [&] {
         eyes->SetCustomShapeBlendSpeed("Smile", 10);
         eyes->SetCustomShapeRangeOfMotion("Smile", 70);
       },
       10,
       {70, 0, 70}},
      {"select none", [&] { eyes->SetCustomShape(-1); }, 3, {40, 0, 40}},
      {"hold for a second", [&] { eyes->SetCustomShapeOverride("Smile", 1.0f); }, 30, {70, 0, 70}},
      {"and let go", [] {}, 60, {0, 0, 0}},
      {"hold by index", [&] { eyes->SetCustomShapeOverride(kSecondSmile, true); }, 2, {0, 0, 20}},
  };
  // The hold of one second spans two steps. Its first 30 frames bring the weight back to 70, and
  // the next 60 cover the other half second and the seven frames of falling to 0. The last step
  // holds by index, so only the second Smile moves, by 10 in each of two frames.
  for (const auto& [what, act, frames, expected] : steps) {
    act();
    RunFrames(frames);
    EXPECT_THAT(smiles(), Pointwise(Eq(), expected)) << what;
  }
}

TEST_F(EyeMotionFace, ARandomShapeRisesForAWhileAndIsReportedOnAndOff) {
  eyes->broadcastCS = true;
  // This call sets the flag of all shapes, so Frown can be taken out only after it.
  eyes->SetCustomShapesAllNotRandom(false);
  eyes->customShapes[1].notRandom = true;
  eyes->SetCustomShapeRandom(true);
  ASSERT_TRUE(RunUntil([&] { return !listener->changes.empty(); }, 10));
  // Stopping the random choice at once keeps a second rise from starting, so the changes counted
  // below belong to this one.
  eyes->SetCustomShapeRandom(false);
  const EyeMotionCustomShape& smile = eyes->customShapes[0];
  // Both shapes named Smile share one random draw of range and speed, and so move together.
  EXPECT_EQ(smile.rangeOfMotion, eyes->customShapes[2].rangeOfMotion);
  EXPECT_EQ(smile.blendSpeed, eyes->customShapes[2].blendSpeed);
  EXPECT_THAT(smile.rangeOfMotion, testing::AllOf(testing::Ge(10), testing::Le(40)));
  EXPECT_THAT(smile.blendSpeed, testing::AllOf(testing::Ge(0.75f), testing::Le(2)));
  // The change to on is reported once the weight has reached its range, not when it begins to
  // rise.
  EXPECT_EQ(Weight(kSmile), smile.rangeOfMotion);
  EXPECT_EQ(Weight(kSecondSmile), smile.rangeOfMotion);

  // After its hold it falls by its speed in every frame.
  ASSERT_TRUE(RunUntil([&] { return Weight(kSmile) < smile.rangeOfMotion; }, 3));
  const float falling = Weight(kSmile);
  RunFrames();
  EXPECT_NEAR(falling - Weight(kSmile), smile.blendSpeed, 1e-4);
  // Four changes are on and off for two shapes. The slowest fall, 40 at 0.75 a frame, takes 54
  // frames, well within the limit.
  ASSERT_TRUE(RunUntil([&] { return listener->changes.size() == 4; }, 60));
  EXPECT_THAT(listener->changes, ElementsAre(Pair(kSmile, true), Pair(kSecondSmile, true),
                                             Pair(kSmile, false), Pair(kSecondSmile, false)));
  EXPECT_EQ(Weight(kFrown), 0);
}

}  // namespace
}  // namespace velmo
