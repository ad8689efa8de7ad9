/*
 * Drives the pose editor with taps and checks that the config's list of poses, the camera rig, the
 * labels and the clipboard agree. The buttons change the row of exercise 8 in place, so Poses()
 * shows an edit at once, and the copied text is parsed back for comparison. WriteBtn and
 * SaveItemBtn also log what they copy as an error, which a test has to take with Errors().
 */
#include "character/camera/camera_manager.h"
#include "data/config/sport.h"
#include "engine/render/camera.h"
#include "scenarios/scenario.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The camera-pose editor, at the squat of coach 1's workout, which has three poses.
struct CameraPoints : Scenario {
  void SetUp() override {
    LaunchToHome();
    // The arguments are stage 1, coach 1, place 0 and a return code of 4; that place holds
    // exercise 8.
    Open("SportExpressTestView", std::vector{1, 1, 0, 4});
  }

  static std::vector<CameraFloatData>& Poses() { return ConfigDataSport::Edit(8).cameraData; }

  std::vector<CameraFloatData> Copied() {
    std::vector<CameraFloatData> read;
    EXPECT_TRUE(TryParse(host.clipboard, read)) << host.clipboard;
    return read;
  }

  // A pose is spread over two objects: the pivot carries position and angles, and its CameraMount
  // child carries the distance as local z.
  static void PlaceRig(Vec3 position, Vec3 angles, float distance) {
    SceneObject& pivot = CameraManager::instance()->Object();
    pivot.SetPosition(position);
    pivot.SetEuler(angles);
    pivot.Require("CameraMount").SetLocalPosition({0, 0, distance});
  }
};

TEST_F(CameraPoints, TheTextParsesBackToThePosesAndCapturesAreRoundedToHundredths) {
  ASSERT_EQ(Poses().size(), 3u);
  EXPECT_TRUE(Shown("InteractionBtn2"));
  EXPECT_FALSE(Shown("InteractionBtn3"));
  EXPECT_EQ(Text("ModeLabel"), "当前镜头模式：自由");
  ExpectTidy();

  Tap("WriteBtn");
  EXPECT_EQ(Copied(), Poses());
  EXPECT_THAT(Errors(), ElementsAre(host.clipboard + "\n"));

  // Ties go to the even hundredth: 0.125 becomes 0.12 and 1.375 becomes 1.38. The others go to the
  // nearest, -0.004 to 0 and -3.1251 to -3.13.
  PlaceRig({0.125f, 1.375f, -0.004f}, {10, 190, 0}, -3.1251f);
  Tap("AddItemBtn");
  EXPECT_EQ(Poses().back(), (CameraFloatData{0.12f, 1.38f, 0, 10, 190, 0, -3.13f}));
  EXPECT_TRUE(Shown("InteractionBtn3"));
  EXPECT_EQ(Text("KeyLabelX") + " " + Text("BreathLabel"), "X: 0.12 -3.13");

  // Picking a pose also switches to the fixed mode.
  Tap("InteractionBtn1");
  EXPECT_EQ(Text("ModeLabel"), "当前镜头模式：固定");
  Tap("ModeBtn");  // the glide would take the rig back to the pose
  EXPECT_EQ(Text("ModeLabel"), "当前镜头模式：自由");
  PlaceRig({-0.6f, 1.65f, 0}, {5, 200, 0}, -2.66f);
  Tap("SaveItemBtn");
  EXPECT_EQ(host.clipboard, "-0.6,1.65,0,5,200,0,-2.66");
  EXPECT_THAT(Errors(), ElementsAre(host.clipboard));
  Tap("WriteBtn");
  EXPECT_EQ(Copied(), Poses());
  Errors();

  Press(Key::Enter);
  EXPECT_EQ(Page(), "SportExpressView");
  EXPECT_EQ(Text("SportNameLabel"), ConfigDataSport::Get(8).name);
}

TEST_F(CameraPoints, DeletingKeepsItsPlaceAndWithNoPoseLeftTheButtonsDoNothing) {
  // This has to be a copy: deleting the first pose moves the others down, and a reference to place
  // 1 would then read the third.
  const CameraFloatData second = Poses()[1];
  Tap("InteractionBtn0");
  Tap("DeleteItemBtn");
  EXPECT_EQ(Poses().front(), second);
  EXPECT_EQ(Text("KeyLabelX"), "X: " + ToText(second.px));
  Tap("DeleteItemBtn");
  Tap("DeleteItemBtn");
  EXPECT_THAT(Poses(), IsEmpty());
  EXPECT_FALSE(Shown("InteractionBtn0"));

  // A marker text: a button that still copied something would overwrite it.
  host.clipboard = "before";
  for (const char* button :
       {"DeleteItemBtn", "SaveItemBtn", "WriteCurrentBtn", "WriteBtn", "LastBtn", "NextBtn"})
    Tap(button);
  EXPECT_EQ(host.clipboard, "before");
  EXPECT_THAT(Poses(), IsEmpty());

  Tap("AddItemBtn");
  EXPECT_EQ(Poses().size(), 1u);
  EXPECT_TRUE(Shown("InteractionBtn0"));
}

// A drag of 100 pixels to the right and 50 down, with the right button held: the pivot goes the other way,
// 0.002 units for each pixel, across the camera's view.
TEST_F(CameraPoints, TheRightButtonPansThePivotAgainstTheMouse) {
  using enum PointerEvent::Phase;
  constexpr auto kRight = MouseButton::Right;
  SceneObject& pivot = CameraManager::instance()->Object();
  const Vec3 start = pivot.Position();
  // Read before the drag, because the pan is measured along the camera's own axes.
  const glm::quat view = Camera::Main()->Object().Rotation();
  host.Post(PointerEvent{Move, {600, 300}});
  RunFrames(1);
  host.Post(PointerEvent{Down, {600, 300}, PointerEvent::kMouse, kRight});
  RunFrames(1);
  // The drag comes as two frames of 50 by 25 pixels, and their sum must equal one move of 100 by
  // 50.
  host.Post(PointerEvent{Move, {650, 275}});
  RunFrames(1);
  host.Post(PointerEvent{Move, {700, 250}});
  RunFrames(1);
  host.Post(PointerEvent{Up, {700, 250}, PointerEvent::kMouse, kRight});
  RunFrames(1);
  host.Post(PointerEvent{Move, {900, 500}});  // released: nothing more
  RunFrames(1);

  // Pointer y falls from 300 to 250 on the way down, so 100 and -50 pixels at 0.002 give -0.2 and
  // +0.1.
  const Vec3 expected = start + view * Vec3(-0.2f, 0.1f, 0);
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(pivot.Position()[axis], expected[axis], 1e-4f) << axis;
}

TEST_F(CameraPoints, PosesBeyondTheFirstTenGetButtonsThatShowAtTheNextRefresh) {
  // Eight taps on top of the three poses make 11, whose last button, number 10, has to wait for
  // the twelfth pose.
  for (int i = 3; i < 11; ++i) Tap("AddItemBtn");
  EXPECT_EQ(Poses().size(), 11u);
  EXPECT_FALSE(Shown("InteractionBtn10"));
  Tap("AddItemBtn");
  EXPECT_TRUE(Shown("InteractionBtn10"));
  EXPECT_FALSE(Shown("InteractionBtn11"));
}

}  // namespace
}  // namespace velmo
