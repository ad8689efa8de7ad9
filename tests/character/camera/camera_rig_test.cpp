/*
 * Drives the camera rig prefab as a player would, by glides asked for in code and by mouse, wheel
 * and finger events posted to the simulated host, and reads the resulting pose. Events take effect
 * as frames run, so each gesture is followed by frames before the pose is checked. The last test
 * leaves the rig aside and calls the drag areas for a model directly.
 */
#include "character/camera/camera_manager.h"
#include "character/camera/drag_move.h"
#include "character/camera/drag_rotate.h"
#include "character/component_types.h"
#include "core/notification.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

using enum PointerEvent::Phase;

// Kept as a service because the listener is a plain function without captures, which could not
// reach a member of the test.
struct Arrivals {
  int count = 0;
};

// The component types are registered before the prefab is instantiated, since it is built from
// them.
SceneObject& BuildRig() {
  AddCharacterComponents(Service<ComponentTypes>());
  Notification::AddListener(
      CameraEvent::ChangeFinish, +[] { ++Service<Arrivals>().count; });
  return Resources().Require<Template>("Prefabs/Scene/CameraRig")->Instantiate();
}

struct CameraRigTest : EngineTest {
  // Lets the glide to the starting pose end before the hand takes over, so that drags start from
  // known numbers: height 1.5, no turn, distance -3.
  void TakeByHand() {
    rig.Change(0, 1.5f, 0, 0, 0, 0, -3);
    RunSeconds(3);
    rig.OpenCloseHandCamera(true);
  }

  void DragMouse(MouseButton button, Vec2 way) {
    for (const auto& [phase, place] : {std::pair(Down, Vec2(0)), {Move, way}, {Up, way}}) {
      host.Post(PointerEvent{phase, place, PointerEvent::kMouse, button});
      RunFrames();
    }
  }

  // Both fingers' events are posted before the frame runs, so each frame sees the two move
  // together. The closing second lets the camera come to rest.
  void DragFingers(Vec2 leftWay, Vec2 rightWay) {
    for (const auto phase : {Down, Move, Up}) {
      const float moved = phase == Down ? 0 : 1;
      host.Post(PointerEvent{phase, Vec2(400, 300) + leftWay * moved, 0});
      host.Post(PointerEvent{phase, Vec2(800, 300) + rightWay * moved, 1});
      RunFrames();
    }
    RunSeconds(1);
  }

  CameraFloatData Pose() const { return rig.Glide().Pose(); }

  CameraManager& rig = *BuildRig().Get<CameraManager>();
};

TEST_F(CameraRigTest, AGlideReportsItsEndOnceAndOnlyWhenItHasTurnedAllTheWay) {
  // The second is the first's own direction, as a triple of numbers; the third has a negative angle.
  for (const float yaw : {40.0f, 170.0f, -170.0f}) {
    Service<Arrivals>().count = 0;
    const CameraFloatData pose{0, 1, 0, 0, yaw, 0, -3};
    EXPECT_TRUE(rig.Change(pose));
    RunSeconds(3);
    // Compared as signed degrees, so that a turn held as 190 also matches -170.
    EXPECT_NEAR(SignedDegrees(Pose().ay), yaw, 0.1f);
    // The camera is already there, so the request is refused and must not report a second arrival.
    EXPECT_FALSE(rig.Change(pose));
    RunSeconds(1);
    EXPECT_EQ(Service<Arrivals>().count, 1);
  }
}

TEST_F(CameraRigTest, TheMouseOrbitsZoomsAndPansWithinItsLimitsWhileTheHandHasTheCamera) {
  TakeByHand();
  DragMouse(MouseButton::Left, {100, 0});
  EXPECT_NEAR(Pose().ay, 33, 0.1f);
  DragMouse(MouseButton::Left, {0, -200});
  EXPECT_NEAR(Pose().ax, 40, 0.1f);
  DragMouse(MouseButton::Middle, {0, -5000});
  EXPECT_FLOAT_EQ(Pose().py, 2.5f);
  host.Post(WheelEvent{{0, 100}});
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Pose().cz, -0.9f);

  // With the automatic camera on, the same drag that turned the view before leaves it at 33.
  rig.OpenCloseAutoCamera(true);
  DragMouse(MouseButton::Left, {100, 0});
  EXPECT_NEAR(Pose().ay, 33, 0.1f);
}

TEST_F(CameraRigTest, TwoFingersEitherPinchOrPan) {
  TakeByHand();
  // The fingers start 400 apart and end 600 apart about the same middle, so the distance changes
  // and the position does not.
  DragFingers({-100, 0}, {100, 0});
  EXPECT_NEAR(Pose().cz, -2.4f, 0.02f);
  EXPECT_NEAR(Pose().px, 0, 0.01f);
  // Here the gap stays at 400 while the middle moves by 120, which pans without zooming.
  DragFingers({120, 0}, {120, 0});
  EXPECT_NEAR(Pose().cz, -2.4f, 0.02f);
  EXPECT_NEAR(Pose().px, -0.2f, 0.01f);
}

TEST_F(CameraRigTest, FollowingLeavesThePanningBox) {
  TakeByHand();
  SceneObject& foot = SceneObject::Create("Foot");
  foot.SetPosition({0.2f, 0.1f, 0});
  rig.PointControlState(MoveCamera::ControlState::Follow, foot);
  RunFrames();
  EXPECT_EQ(rig.Object().Position(), foot.Position());
}

TEST_F(CameraRigTest, DragAreasTurnAndSlideAModel) {
  SceneObject& area = Build(R"({"Control": {}, "DragRotate": {"RotateT": "Model", "UpLimit": 10},
                                "DragMove": {"MoveT": "Model"}, "children": [{"name": "Model"}]})");
  const SceneObject& model = area.Require("Model");
  // The sideways 90 turns the model by 30 degrees, while the upward turn is held at the UpLimit of
  // 10.
  area.Get<DragRotate>()->OnDrag({90, -90});
  EXPECT_LT(glm::distance(model.Euler(), {10, 30, 0}), 0.01f);
  area.Get<DragRotate>()->TurnZeroAndClose();
  RunSeconds(1);
  EXPECT_LT(Angle(model.Forward(), kForward), 1);

  area.Get<DragMove>()->OnDrag({100, 200});
  EXPECT_LT(glm::distance(model.Position(), {-1, 0, 2}), 0.01f);
}

}  // namespace
}  // namespace velmo
