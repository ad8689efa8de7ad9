/*
 * Checks the way from a device's motion to counted repetitions. The first tests look at the parts:
 * the pitch and weight read, the arrow keys that stand in for sensors, the filter that fuses raw
 * readings, and the scores made from them. The later ones open exercises from their explanation
 * and feed them a simulated hand, arrow keys or taps, then compare the count, the clock, the day's
 * totals and the tasks. Readings are smoothed over frames, so each change of motion needs some
 * waiting before it is checked.
 */
#include "engine/input/motion.h"

#include <random>

#include "character/camera/camera_manager.h"
#include "character/gyro/gyro_controller.h"
#include "core/text/wind_label_manager.h"
#include "data/config/small_tables.h"
#include "data/config/sport.h"
#include "data/config/texts.h"
#include "data/player/day_key.h"
#include "engine/input/attitude_filter.h"
#include "scenarios/scenario.h"
#include "training/interaction/motion_score.h"

namespace velmo {
namespace {

struct MotionScenario : Scenario {
  MotionScenario() { Launch(); }

  // Brings the angle into the range from -180 to 180, so that 306 reads as -54 and can be compared
  // with the targets.
  static float Pitch() { return std::remainder(Gyro::instance()->Pitch(), 360.0f); }
  static float Weight() { return glm::length(Motion().Acceleration()); }
};

TEST_F(MotionScenario, TheGyroscopeObjectReadsThePitchThatIsGiven) {
  for (const float pitch : {0.0f, -90.0f, 90.0f, -54.0f, 30.0f}) {
    Move(pitch, 1.3f);
    Wait(0.4);
    EXPECT_NEAR(Pitch(), pitch, 0.1);
    EXPECT_NEAR(Weight(), 1.3, 1e-4);
    // The tilt maps -90 to 0 and 90 to 1: a pitch of -54 gives 0.2. The acceleration is half the
    // weight, so 1.3 gives 0.65.
    EXPECT_NEAR(Measured(MotionScore::Measure::Tilt), 0.5f + pitch / 180, 1e-3);
    EXPECT_NEAR(Measured(MotionScore::Measure::Acceleration), 0.65f, 1e-4);
  }
  EXPECT_FALSE(Motion().KeysStandIn());
}

// The exercises ask for a pitch from -54 up to 0, and a weight from 0.8 up to 1.2.
TEST_F(MotionScenario, TapsOnTheArrowKeysReachEveryTargetOfTheExercises) {
  Wait(0.1);
  EXPECT_TRUE(Motion().KeysStandIn());
  Press(Key::Down);
  // The dip in weight is brief while the pitch remains, so they are awaited one after the other.
  // After a second the weight is back at 1 and the pitch still below -54.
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
  // A constant error of the turn sensor, about 1.15 degrees a second. Simply added up over the ten
  // seconds at rest below it would come to more than 11 degrees, so the filter has to lean on the
  // force to stay within 1.
  const Vec3 bias(0.02f, 0, 0);  // radians a second
  AttitudeFilter filter;
  const auto hold = [&](float pitch, float degreesPerSecond) {
    filter.TakeForce(HeldAt(pitch, 1).acceleration * -9.81f);
    filter.TakeTurn(Vec3(-glm::radians(degreesPerSecond), 0, 0) + bias);
    host.Post(filter.Advance(kStep));
    RunFrames();
  };
  hold(0, 0);
  // Thirty frames of 2 degrees make 60 in half a second, which agrees with the 120 degrees a
  // second given as the turn. The two readings must match, or the filter would be fed a
  // contradiction.
  for (int frame = 1; frame <= 30; ++frame) hold(-2.0f * static_cast<float>(frame), -120);
  EXPECT_NEAR(Pitch(), -60, 4);
  for (int frame = 0; frame < 600; ++frame) hold(-60, 0);
  EXPECT_NEAR(Pitch(), -60, 1);
}

TEST_F(MotionScenario, AControllerKeepsItsObjectsHeadingAndTurnsWithTheDevice) {
  // The device already points to 70 when the controller is added. The controller takes that as its
  // starting point and leaves the object at its own 180.
  host.Post(HeldAt(0, 1, 70));
  SceneObject& camera = SceneObject::Create("Camera");
  camera.SetEuler({0, 180, 0});
  camera.Add<GyroController>();
  Wait(0.4);
  EXPECT_NEAR(camera.Euler().y, 180, 0.1);
  host.Post(HeldAt(10, 1, 100));
  Wait(0.4);
  // The device turned from 70 to 100, so the object goes 30 further, from 180 to 210. Comparing
  // whole rotations avoids trouble with different angles that describe the same one.
  EXPECT_LT(Angle(camera.Rotation(), FromEuler({10, 210, 0})), 0.2);
}

TEST(MotionScore, TheTiltIsHalfWayUprightAndNothingBeyondTheBack) {
  // Angles from 270 through 360 to 90 rise evenly from 0 to 1: 300 is -60, and 0.5 - 60 / 180 is a
  // sixth. What lies between 90 and 270 gives 0.
  const std::pair<float, float> cases[] = {{270, 0},    {300, 1.0f / 6}, {360, 0.5f}, {0, 0.5f},
                                           {45, 0.75f}, {90, 1},         {120, 0},    {269.9f, 0}};
  for (const auto& [angle, value] : cases) EXPECT_NEAR(GyroAnglesXtoValue(angle), value, 1e-5) << angle;
  EXPECT_EQ(FindMotionScore("Interaction_SideCrunch"), nullptr);
}

// The five motion-sensor exercises, each started from its explanation as the preparation page opens it.
struct MotionExercise : Scenario {
  struct Exercise {
    int sportId;
    std::vector<Key> strokes;  // the arrow keys that make one repetition
  };
  // The first three are scored by tilt and need two strokes. The squat, 8, and the bridge, 13,
  // need three, each starting and ending with the same key.
  inline static const Exercise kExercises[] = {
      {20, {Key::Down, Key::Up}},           {21, {Key::Down, Key::Up}},          {22, {Key::Down, Key::Up}},
      {8, {Key::Down, Key::Up, Key::Down}}, {13, {Key::Up, Key::Down, Key::Up}},
  };

  void Start(int sportId) {
    Open("InteractionExpressView", std::vector{sportId, 0, 0, 4});
    Tap("StartTrainBtn");
    ASSERT_EQ(Page(), "InteractionTrainView");
  }
  int Count() { return std::stoi(Text("FinishNumLabel")); }
  static int Today(const std::string& key) {
    return PlayerUtility::GetInt(key + ViewCommonElement::currentData());
  }
};

// Someone moving the device, with a trembling hand, read through its raw sensors as the window host reads
// them.
class Hand {
 public:
  using Curve = std::function<Vec2(double seconds)>;  // pitch in degrees, weight in g

  explicit Hand(Driver& driver) : m_driver(driver) {}

  // Each frame adds up to 1.5 degrees and 0.04 g of trembling, then derives both raw readings from
  // the same trembling pose. A pitch that grows by 1 degree in a frame becomes a turn of 60
  // degrees a second.
  void Follow(const Curve& curve, double seconds) {
    constexpr double kStep = 1.0 / 60;
    for (double t = 0; t < seconds; t += kStep) {
      const Vec2 held = curve(t) + Vec2(m_tremor(m_noise) * 1.5f, m_tremor(m_noise) * 0.04f);
      const float turn = (held.x - std::exchange(m_pitch, held.x)) / static_cast<float>(kStep);
      m_filter.TakeTurn(Vec3(-glm::radians(turn), 0, 0) + Vec3(m_tremor(m_noise) * 0.02f, 0, 0));
      m_filter.TakeForce(HeldAt(held.x, held.y).acceleration * -9.80665f);
      m_driver.host.Post(m_filter.Advance(static_cast<float>(kStep)));
      m_driver.RunFrames();
    }
  }
  void Rest(Vec2 held, double seconds) {
    Follow([=](double) { return held; }, seconds);
  }

 private:
  Driver& m_driver;
  AttitudeFilter m_filter;
  // A fixed seed repeats the same trembling on each run.
  std::mt19937 m_noise{7};
  std::uniform_real_distribution<float> m_tremor{-1, 1};
  // The last pitch, kept between calls so that a rest after a movement starts without a false
  // jump.
  float m_pitch = 0;
};

// One repetition of each kind of exercise: curling up from lying down, and a squat's or a bridge's four
// jolts, as the body sets off and stops on its way and back.
struct Movement {
  Hand::Curve curve;
  double seconds;
  Vec2 rest;
};

Movement MovementOf(int sportId) {
  constexpr double kPi = 3.14159265358979;
  if (ConfigDataSport::Get(sportId).interacionType == ConfigDataSport::kScoredByTilt) {
    // Starts at -72, reaches 12 after 1.2 seconds and is back at 2.4, passing both targets, -54
    // and 0, with room for the trembling.
    return {
        [](double t) { return Vec2(-72 + 84 * (1 - std::cos(2 * kPi * t / 2.4)) / 2, 1); }, 2.4, {-72, 1}};
  }
  const float rises = sportId == 13 ? 1.0f : -1.0f;  // a bridge sets off upward, a squat downward
  // The squat goes to 0.68 at 0.4 seconds, 1.32 at 1.2 and again at 2.0, then 0.68 at 2.8; the
  // bridge mirrors this. Changing the sign at 1.6 seconds puts the two middle jolts on the same
  // side, giving the order of the three key strokes.
  return {[=](double t) {
            const double wave = 0.32 * std::sin(4 * kPi * t / 3.2);
            return Vec2(0, 1 + static_cast<float>(t < 1.6 ? rises * wave : -rises * wave));
          },
          3.2,
          {0, 1}};
}

TEST_F(MotionExercise, ANoisyTraceCountsTenOfEachAndADeviceAtRestNone) {
  LaunchToHome();
  Hand hand(*this);
  for (const Exercise& exercise : kExercises) {
    Start(exercise.sportId);
    const Movement movement = MovementOf(exercise.sportId);
    // Trembling alone, for 8 seconds, must not count.
    hand.Rest(movement.rest, 8);
    EXPECT_EQ(Count(), 0) << exercise.sportId;
    for (int i = 0; i < 10; ++i) {
      hand.Follow(movement.curve, movement.seconds);
      hand.Rest(movement.rest, 1.2);
    }
    hand.Rest(movement.rest, 4);
    EXPECT_EQ(Count(), 10) << exercise.sportId;
    EXPECT_FALSE(Shown("KeysLabel"));
    Tap("FinishTrainBtn");
    EXPECT_EQ(Text("NumberLabel"), "10");
    Tap("HomeBtn");
  }
  // Five exercises of ten repetitions each. Both tasks take in the whole 50 and are done, but not
  // yet claimed.
  EXPECT_EQ(Today("TrainNumber"), 50);
  for (const int task : {5, 6}) {
    EXPECT_EQ(Today("TaskState" + std::to_string(task) + "_"), 1);
    EXPECT_EQ(Today("TaskProgress" + std::to_string(task) + "_"), 50);
  }
}

TEST_F(MotionExercise, EachCanBeDoneWithTheArrowKeysWhichThePageNames) {
  LaunchToHome({"--language", "en"});
  for (const Exercise& exercise : kExercises) {
    Start(exercise.sportId);
    // The page must show the first target next to the key that reaches it.
    EXPECT_THAT(Text("KeysText"), testing::HasSubstr("↓ " + Text("MinValueLabel")));
    ExpectTidy();
    for (int i = 0; i < 10; ++i) {
      Wait(1.2);  // until the first target shows
      for (const Key key : exercise.strokes) {
        Press(key);
        Wait(0.5);
      }
    }
    EXPECT_EQ(Count(), 10) << exercise.sportId;
    Tap("HomeBtn");
  }
  EXPECT_EQ(Text("TaskFinishLabel"), ConfigDataTask::Get(6).EnglishName);
}

TEST_F(MotionExercise, TapsCountOneASecondWithTheirVoicesAndTheExplanationKeepsTheCounts) {
  using testing::Contains;
  using testing::EndsWith;
  LaunchToHome();
  PlayerUtility::SetInt(GlobalDefine::kKeyCoachUsingClothesId(1), 999);  // a costume that is not stored
  Start(11);
  EXPECT_FALSE(Shown("Meter"));
  std::vector<std::string> heard = Sounds();
  for (int i = 1; i <= 10; ++i) {
    Tap("CenterButton");
    // A second tap within the same second finds no button to press, and the driver throws.
    EXPECT_ANY_THROW(Tap("CenterButton"));
    EXPECT_EQ(Shown("FinishTrainBtn"), i == 10);
    Wait(1.1);
    std::ranges::copy(Sounds(), std::back_inserter(heard));
  }
  EXPECT_THAT(heard, Contains(EndsWith("/InteractionReadyGo")));
  // The slash keeps "/1" from matching "/10" or any other longer name.
  EXPECT_THAT(heard, Contains(EndsWith("/1")));
  EXPECT_THAT(heard, Contains(EndsWith("/10")));
  // Its two tips, one at each of the counts 2 and 5, in either order.
  EXPECT_THAT(heard, Contains(EndsWith("/PushUpTip")).Times(1));
  EXPECT_THAT(heard, Contains(EndsWith("/PushUpTip2")).Times(1));

  Wait(2);
  Tap("ExpressBtn");
  EXPECT_FALSE(Shown("StartTrainBtn"));
  Tap("ReturnBtn");
  EXPECT_EQ(Count(), 10);
  EXPECT_EQ(Text("ThisTrainTimeLabel"), "00:14");  // the clock goes on from what the page stored

  // One more after the return makes 11, so the result has to include what was counted before the
  // explanation was opened.
  Tap("CenterButton");
  Tap("FinishTrainBtn");
  EXPECT_EQ(Page(), "InteractionResultView");
  EXPECT_EQ(Text("NumberLabel"), "11");
  EXPECT_EQ(Text("TimeLabel"), "00:15");
  ExpectTidy();
  Tap("HomeBtn");
  EXPECT_EQ(Page(), "MainView");
}

TEST_F(MotionExercise, TheFirstStartClearsTheRedMarksForGoodAndALanguageWithoutTextsKeepsTheLastShown) {
  LaunchToHome();
  Tap("TrainBtn");
  EXPECT_TRUE(Shown("InterTrainRedMark"));
  ASSERT_TRUE(SwipeUntilShown("CourseUIScrollView", "InteractionBtn"));
  Tap("InteractionBtn");  // Lin Yue's squat
  EXPECT_EQ(Page(), "InteractionExpressView");
  EXPECT_TRUE(Shown("InterTrainRedMark") && Shown("StartTrainBtn"));
  EXPECT_EQ(Text("KeyLabel"), ConfigDataSport::Get(8).keyText);
  Tap("StartTrainBtn");
  EXPECT_EQ(PlayerUtility::GetInt(GlobalDefine::kIsNoInterTrain), 1);
  Tap("ExpressBtn");
  EXPECT_FALSE(Shown("InterTrainRedMark") || Shown("StartTrainBtn"));
  Tap("ReturnBtn");
  Tap("ReturnBtn");
  EXPECT_EQ(Page(), "TrainReadyView");
  EXPECT_FALSE(Shown("InterTrainRedMark"));

  PlayerUtility::SetInt(GlobalDefine::kLanguageKey, 2);
  Open("InteractionExpressView", std::vector{13, 0, 0, 4});
  EXPECT_EQ(Text("SportNameLabel"), ConfigDataSport::Get(13).name);
  // This language has no text for the exercise's key points, so the label keeps those of exercise
  // 8, shown last.
  EXPECT_EQ(Text("KeyLabel"), ConfigDataSport::Get(8).keyText);
}

TEST_F(MotionExercise, TheReturnKeyHandsTheCameraOverAndTakesItBack) {
  LaunchToHome();
  Start(8);
  const CameraLerpChange& glide = CameraManager::instance()->Glide();
  EXPECT_TRUE(glide.isActive);
  Press(Key::Enter);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(PlayerUtility::GetInt("AutoCamera", -1), 0);
  EXPECT_FALSE(glide.isActive);
  Tap("ExpressBtn");
  EXPECT_FALSE(glide.isActive);  // the explanation keeps the choice
  Press(Key::Enter);
  EXPECT_EQ(PlayerUtility::GetInt("AutoCamera", -1), 1);
  EXPECT_TRUE(glide.isActive);
}

}  // namespace
}  // namespace velmo
