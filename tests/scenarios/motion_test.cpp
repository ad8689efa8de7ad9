#include "engine/input/motion.h"

#include "character/gyro/gyro_controller.h"
#include "engine/input/attitude_filter.h"
#include "scenarios/scenario.h"

namespace velmo {
namespace {

struct MotionScenario : Scenario {
  MotionScenario() { Launch(); }

  static float Pitch() { return std::remainder(Gyro::instance()->Pitch(), 360.0f); }
  static float Weight() { return glm::length(Motion().Acceleration()); }
};

TEST_F(MotionScenario, TheGyroscopeObjectReadsThePitchThatIsGiven) {
  for (const float pitch : {0.0f, -90.0f, 90.0f, -54.0f, 30.0f}) {
    Move(pitch, 1.3f);
    Wait(0.4);
    EXPECT_NEAR(Pitch(), pitch, 0.1);
    EXPECT_NEAR(Weight(), 1.3, 1e-4);
  }
  EXPECT_FALSE(Motion().KeysStandIn());
}

// The exercises ask for a pitch from -54 up to 0, and a weight from 0.8 up to 1.2.
TEST_F(MotionScenario, TapsOnTheArrowKeysReachEveryTargetOfTheExercises) {
  Wait(0.1);
  EXPECT_TRUE(Motion().KeysStandIn());
  Press(Key::Down);
  Until([] { return Weight() < 0.8f; }, 0.3);
  Until([] { return Pitch() < -54; }, 0.5);
  Wait(1);
  EXPECT_LT(Pitch(), -54);
  EXPECT_FLOAT_EQ(Weight(), 1);

  host.Post(KeyEvent{Key::Up});
  Until([] { return Weight() > 1.2f && Pitch() > 5; }, 0.5);
}

TEST_F(MotionScenario, RawSensorsAreFusedWithoutDrift) {
  constexpr float kStep = 1.0f / 60;
  const Vec3 bias(0.02f, 0, 0);  // radians a second
  AttitudeFilter filter;
  const auto hold = [&](float pitch, float degreesPerSecond) {
    filter.TakeForce(HeldAt(pitch, 1).acceleration * -9.81f);
    filter.TakeTurn(Vec3(-glm::radians(degreesPerSecond), 0, 0) + bias);
    host.Post(filter.Advance(kStep));
    RunFrames();
  };
  hold(0, 0);
  for (int frame = 1; frame <= 30; ++frame) hold(-2.0f * static_cast<float>(frame), -120);
  EXPECT_NEAR(Pitch(), -60, 4);
  for (int frame = 0; frame < 600; ++frame) hold(-60, 0);
  EXPECT_NEAR(Pitch(), -60, 1);
}

TEST_F(MotionScenario, AControllerKeepsItsObjectsHeadingAndTurnsWithTheDevice) {
  host.Post(HeldAt(0, 1, 70));
  SceneObject& camera = SceneObject::Create("Camera");
  camera.SetEuler({0, 180, 0});
  camera.Add<GyroController>();
  Wait(0.4);
  EXPECT_NEAR(camera.Euler().y, 180, 0.1);
  host.Post(HeldAt(10, 1, 100));
  Wait(0.4);
  EXPECT_LT(Angle(camera.Rotation(), FromEuler({10, 210, 0})), 0.2);
}

}  // namespace
}  // namespace velmo
