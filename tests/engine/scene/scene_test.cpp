/*
 * Watches components being called as objects are switched, moved, destroyed and sent messages, and
 * casts rays at colliders. `Witness` writes each callback's name into `Calls`, a service, and
 * `TakeCalls` returns the text and clears it, so each check sees what came since the last one.
 * Some effects come at once and others wait for a frame, so where `RunFrames` stands between
 * checks matters.
 */
#include <fmt/core.h>

#include <any>

#include "engine/base/error.h"
#include "engine/scene/collider.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Calls {
  std::string text;
};

std::string TakeCalls() { return std::exchange(Service<Calls>().text, ""); }

struct Witness : Component {
  std::function<void()> update;

  static void Note(const char* call) { Service<Calls>().text += call; }
  void OnCreate() override { Note("create "); }
  void OnEnable() override { Note("enable "); }
  void OnStart() override { Note("start "); }
  // A test's own function replaces the note, so such a witness leaves no "update".
  void OnUpdate() override { update ? update() : Note("update "); }
  void OnLateUpdate() override { Note("late "); }
  void OnDisable() override { Note("disable "); }
  void OnDestroy() override { Note("destroy "); }
  void OnPause(bool) override { Note("pause "); }
};

using SceneTest = EngineTest;

TEST_F(SceneTest, CallbacksFollowTheHierarchysSwitches) {
  SceneObject& parent = SceneObject::Create("Parent");
  // Switched off before the child gets its component, so even `OnCreate` is held back.
  parent.SetActive(false);
  const Handle<Witness> witness = SceneObject::Create("Child", parent).Add<Witness>();
  RunFrames();
  EXPECT_EQ(TakeCalls(), "");

  parent.SetActive(true);
  // These two come within `SetActive` itself, while the start waits for the next frame.
  EXPECT_EQ(TakeCalls(), "create enable ");
  RunFrames();
  EXPECT_EQ(TakeCalls(), "start update late ");

  witness->SetEnabled(false);
  witness->SetEnabled(true);
  host.Post(PauseEvent{});
  RunFrames();
  // Switching off and on again calls neither create nor start a second time.
  EXPECT_EQ(TakeCalls(), "disable enable pause update late ");

  parent.Destroy();
  // Destruction waits for the end of the frame, so the component is still there and gets one more
  // update.
  EXPECT_TRUE(witness);
  RunFrames();
  EXPECT_EQ(TakeCalls(), "update late disable destroy ");
  // A new component may take the freed place, and the old handle must not take it for its own.
  SceneObject::Create("TakesTheSlot").Add<Witness>();
  EXPECT_FALSE(witness);
}

TEST_F(SceneTest, AChildMovedOffADoomedObjectSurvivesWhereItStood) {
  SceneObject& doomed = SceneObject::Create("Doomed");
  doomed.SetLocal({{1, 0, 0}, FromEuler({0, 90, 0}), Vec3(2)});
  const Handle<SceneObject> child = SceneObject::Create("Child", doomed);
  // One forward, doubled by the scale and turned by 90 degrees, is 2 to the right; with the parent
  // at x 1 that makes (3, 0, 0).
  child->SetLocalPosition(kForward);

  doomed.Destroy();
  // The parent is doomed but still there, so its pose can be used to keep the child in place.
  child->SetParent(nullptr, Keep::WorldPose);
  RunFrames();

  EXPECT_FALSE(SceneObject::FindInScene("Doomed"));
  EXPECT_LT(glm::distance(child->Position(), Vec3(3, 0, 0)), 1e-5f);
  EXPECT_LT(glm::distance(child->Forward(), kRight), 1e-5f);
}

TEST_F(SceneTest, AThrowingCallbackIsLoggedWithItsObjectAndTheFrameGoesOn) {
  // Using an empty handle throws, which makes this update fail.
  SceneObject::Create("Faulty").Add<Witness>().update = [] { Handle<SceneObject>()->SetActive(true); };
  SceneObject::Create("Sound").Add<Witness>();
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre("Witness on Faulty: the SceneObject is missing or destroyed"));
  // One update from the sound object, then a late update from both: a failed update does not cost
  // an object its later callbacks.
  EXPECT_THAT(TakeCalls(), HasSubstr("update late late"));
}

struct Listener : Component {
  std::vector<std::string> heard;

  void OnMessage(std::string_view name, const std::any& argument) override {
    if (name == "Fail") Fail("cannot take it");
    // A message without an argument is noted as 0.
    heard.push_back(fmt::format("{} {}", name, argument.has_value() ? std::any_cast<int>(argument) : 0));
  }
};

TEST_F(SceneTest, AMessageByNameReachesEveryComponentOfAnActiveObject) {
  SceneObject& object = SceneObject::Create("Talker");
  Listener& first = object.Add<Listener>();
  Listener& second = object.Add<Listener>();
  // A disabled component still hears messages; an inactive object, further down, does not.
  second.SetEnabled(false);
  object.SendMessage("Hello", 3);
  object.SendMessage("Fail");
  object.SendMessage("Bye");
  EXPECT_THAT(first.heard, ElementsAre("Hello 3", "Bye 0"));
  EXPECT_EQ(second.heard, first.heard);
  // One error from each listener, so the first one's failure did not keep the message from the
  // second.
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Listener on Talker: cannot take it", "Listener on Talker: cannot take it"));

  object.SetActive(false);
  object.SendMessage("Unheard");
  EXPECT_EQ(first.heard.size(), 2);
}

TEST_F(SceneTest, ARayMeetsTheNearestColliderWhereItsBoneHasMovedIt) {
  SceneObject& body = Build(R"({"scale": 2, "children": [
    {"tag": "far", "position": [0, 0, 2], "Collider": {"radius": 0.5}},
    {"tag": "near", "position": [0, 0, 1], "Collider": {"from": [0, -1, 0], "to": [0, 1, 0], "radius": 0.25}}]})");
  EXPECT_EQ(CastRay({})->object->tag, "near");
  // The body's scale doubles everything: the near capsule stands at 2 with radius 0.5, so the ray
  // meets it at 1.5.
  EXPECT_NEAR(CastRay({})->distance, 1.5f, 0.01f);

  // Now 2 to the side with radius 0.5, it leaves the ray's way to the far sphere free.
  body.Children()[1]->SetLocalPosition({1, 0, 1});
  EXPECT_EQ(CastRay({})->object->tag, "far");
  EXPECT_FALSE(CastRay({.direction = -kForward}));
}

}  // namespace
}  // namespace velmo
