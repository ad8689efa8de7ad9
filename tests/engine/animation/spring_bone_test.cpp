/*
 * Hangs a chain of bones from a head that shakes, leans or stands still, and measures where its
 * tip ends up. At rest the tip is 0.3 below the head, as B, C and Tip each add 0.1. Hang() gives
 * the tip's place relative to the head, so the head's own movement drops out.
 */
#include "engine/animation/spring_bone.h"

#include "engine/host/time.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

// Swings its object from side to side for a while.
class Shaker : public Component {
 public:
  double seconds = 0;

 private:
  void OnUpdate() override {
    if (seconds <= 0) return;
    seconds -= Time::Delta();
    Object().SetLocalPosition({0.2f * std::sin(8 * Time::Now()), 1, 0});
  }
};

class SpringBoneTest : public EngineTest {
 protected:
  SpringBoneTest() : EngineTest(Store::Own) {}

  Vec3 Hang() const { return tip->Position() - head.Position(); }

  // spring and tip are initialised from head, so it has to stay declared before them.
  SceneObject& head = Build(R"({"position": [0, 1, 0], "SpringBone": {"root": "A"}, "children": [
    {"name": "A", "children": [{"name": "B", "position": [0, -0.1, 0], "children": [
      {"name": "C", "position": [0, -0.1, 0], "children": [{"name": "Tip", "position": [0, -0.1, 0]}]}]}]}]})");
  Handle<SpringBone> spring = head.Get<SpringBone>();
  Handle<SceneObject> tip = head.Find("Tip");
};

TEST_F(SpringBoneTest, SwingsAndSettlesAtAnyFrameRate) {
  Shaker& shaker = head.Add<Shaker>();
  for (const float framesPerSecond : {240.0f, 60.0f, 24.0f, 4.0f}) {
    SCOPED_TRACE(framesPerSecond);
    // Frames come at 60 a second, so the scale sets the step: 60 / 4 = 15 gives 0.25 seconds a
    // frame. The 4 * framesPerSecond frames below are then four seconds at any rate.
    Time::SetScale(60 / framesPerSecond);
    float widest = 0;
    for (shaker.seconds = 2; shaker.seconds > 0; RunFrames()) widest = std::max(widest, std::abs(Hang().x));
    EXPECT_GT(widest, 0.01f);
    RunFrames(4 * framesPerSecond);
    EXPECT_LT(glm::distance(Hang(), Vec3(0, -0.3f, 0)), 0.002f);
  }
}

TEST_F(SpringBoneTest, HoldsStillInAPauseAndLetsGoWhenSwitchedOff) {
  spring->force = {1, 0, 0};
  RunFrames(10);
  const Vec3 swung = Hang();
  EXPECT_GT(swung.x, 0.05f);
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_LT(glm::distance(Hang(), swung), 1e-5f);
  spring->SetEnabled(false);
  // Switching off puts the bones back at once, without another frame.
  EXPECT_EQ(Hang().x, 0);
}

TEST_F(SpringBoneTest, AnExcludedBoneAndAllBelowItStayStiff) {
  spring->force = {1, 0, 0};
  // The null entry has to be passed over.
  spring->exclusions = {nullptr, head.Find("C")};
  spring->ResetParticles();
  RunSeconds(1);
  EXPECT_GT(Angle(head.Require("A").LocalRotation(), kNoRotation), 10);
  EXPECT_EQ(head.Require("C").LocalRotation(), kNoRotation);
  EXPECT_EQ(tip->LocalRotation(), kNoRotation);
}

TEST_F(SpringBoneTest, FallsWhenItsCarrierLeansUntilAColliderStopsIt) {
  // This lays the rest pose level along -z, where Hang().y is 0, so any drop comes from the spring
  // bone.
  head.SetLocalEuler({90, 0, 0});
  RunSeconds(3);
  EXPECT_LT(Hang().y, -0.2f);

  SceneObject& things = Build(R"({"SpringPlane": {"point": [0, 0.9, 0]},
                                  "SpringCapsule": {"from": [-1, 0.9, -0.3], "to": [1, 0.9, -0.3]}})");
  spring->colliders->push_back(things.Get<SpringPlane>());
  RunSeconds(2);
  EXPECT_NEAR(tip->Position().y, 0.9f + spring->radius, 0.005f);
  // Resting on the plane, 0.3 long and 0.1 down, the chain reaches to about z = -0.28. The
  // capsule's axis at -0.3 is almost where the tip lies, so it must push the tip aside.
  spring->colliders->push_back(things.Get<SpringCapsule>());
  RunSeconds(2);
  EXPECT_GT(glm::distance(tip->Position(), Vec3(0, 0.9f, -0.3f)), 0.1f);
}

}  // namespace
}  // namespace velmo
