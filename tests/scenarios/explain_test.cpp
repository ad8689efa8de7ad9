/*
 * Walks through the exercise explanations and checks their texts, their buttons and where the
 * camera is heading. A page is addressed by numbers: stage, coach, place in the stage and a code
 * for the page to return to. The expected order comes from coach 1's workout, and ConfigDataSport
 * supplies the names, texts and camera poses to compare with. The tests also cover the way out,
 * when the camera has to go back and the demonstration has to stop.
 */
#include "character/camera/camera_manager.h"
#include "core/text/localization_mgr.h"
#include "data/config/sport.h"
#include "engine/scene/named.h"
#include "engine/ui/label.h"
#include "scenarios/scenario.h"

namespace velmo {
namespace {

// Coach 1 teaches 1, 3 and 2 to warm up, then 8, 12, 13, 20, 23, and relaxes with 30, 29 and 32.
struct Explanation : Scenario {
  void OpenFromPreparation() {
    Tap("TrainBtn");
    Tap("SportBtn");
    EXPECT_EQ(Page(), "SportExpressView");
  }

  static const std::string& Name(int sportId) { return ConfigDataSport::Get(sportId).name; }
};

TEST_F(Explanation, StepsAcrossTheStagesAndGoesBackToWhereItWasOpened) {
  LaunchToHome();
  OpenFromPreparation();
  EXPECT_EQ(Text("SportNameLabel"), Name(1));
  EXPECT_EQ(Text("KeyLabel"), ConfigDataSport::Get(1).keyText);
  EXPECT_FALSE(Shown("LastBtn"));
  EXPECT_EQ(Text("NextLabel"), Name(3));
  ExpectTidy();

  // Three steps go from 1 over 3 and 2 to 8, leaving the warm-up for the next stage, and LastBtn
  // has to cross back.
  Tap("NextBtn");
  Tap("NextBtn");
  Tap("NextBtn");
  EXPECT_EQ(Text("SportNameLabel"), Name(8));
  EXPECT_EQ(Text("LastLabel"), Name(2));
  EXPECT_EQ(Text("NextLabel"), Name(12));
  Tap("LastBtn");
  EXPECT_EQ(Text("SportNameLabel"), Name(2));

  Tap("ReturnBtn");
  EXPECT_EQ(Page(), "TrainReadyView");
}

TEST_F(Explanation, ATimedExerciseChangesTheCameraEveryFourSeconds) {
  LaunchToHome();
  OpenFromPreparation();
  Tap("NextBtn");
  const ConfigDataSport& sport = ConfigDataSport::Get(3);
  // A counted exercise doesn't change its camera by the clock, so the timing below would mean
  // nothing for one.
  ASSERT_FALSE(sport.IsCounted());
  // IsTarget asks where the glide is heading, so the check needn't wait for the camera to arrive.
  const CameraLerpChange& glide = CameraManager::instance()->Glide();
  EXPECT_TRUE(glide.IsTarget(sport.cameraData[0]));
  Wait(3.8);
  EXPECT_TRUE(glide.IsTarget(sport.cameraData[0]));
  // The two waits make 3.8 and 4.2 seconds, one on each side of the change.
  Wait(0.4);
  EXPECT_FALSE(glide.IsTarget(sport.cameraData[0]));
}

TEST_F(Explanation, TheCoachRepeatsACountedExerciseAndTheCameraMovesOnlyWhileThePageIsShown) {
  // Both open exercise 8: the first by stage, coach and place, the second by the exercise's own
  // id.
  const std::pair<const char*, std::vector<int>> squats[] = {{"SportExpressView", {1, 1, 0, 4}},
                                                             {"InteractionExpressView", {8, 0, 0, 4}}};
  const CameraFloatData turntable{0, 1.65f, 0, 5, 180, 0, -2.66f};
  LaunchToHome();
  const CameraFloatData& first = ConfigDataSport::Get(8).cameraData[0];
  const CameraLerpChange& glide = CameraManager::instance()->Glide();
  for (const auto& [page, args] : squats) {
    Tap("TrainBtn");
    Open(page, args);
    EXPECT_TRUE(glide.IsTarget(first));
    Until([&] { return !glide.IsTarget(first); }, 8);
    Tap("ReturnBtn");
    EXPECT_TRUE(glide.IsTarget(turntable));
    // As long as the limit for a change above, so a demonstration still running would have moved
    // the camera by now.
    Wait(8);
    EXPECT_TRUE(glide.IsTarget(turntable)) << "the demonstration went on behind " << Page();
    Tap("ReturnBtn");
  }
}

TEST_F(Explanation, TheLastExerciseHasNoNextAndEnglishHasItsOwnTexts) {
  LaunchToHome({"--language", "en"});
  OpenFromPreparation();
  // The workout has 11 exercises, so ten steps lead from the first to the last.
  for (int i = 0; i < 10; ++i) Tap("NextBtn");
  EXPECT_FALSE(Shown("NextBtn"));
  EXPECT_EQ(RequireNamed<Label>(*CurrentPage(), "NextLabel").Text(), Name(32));  // hidden with its button
  EXPECT_EQ(Text("SportNameLabel"), Name(32));
  EXPECT_EQ(Text("ErrorLabel"), ConfigDataSport::Get(32).EnglishErrorText);
  ExpectTidy();
}

TEST_F(Explanation, AWorkoutOrPlaceThatDoesNotExistIsLoggedAndReturnStillWorks) {
  struct Case {
    std::vector<int> args;
    const char* error;
  };
  // The second case is the longer form for a course, with 99 as the course and 28 as the code that
  // returns to the course choice.
  const Case cases[] = {
      {{0, 999, 0, 4}, "严重错误, 教练表[Coach]表中不存在 coachId=999 的配置!!"},
      {{0, 99, 0, 28, 0, 1}, "严重错误, 课程表[Course]表中不存在 coachId=99 的配置!!"},
      {{2, 1, 3, 4}, "严重错误, 第 2 阶段没有第 3 个动作, coachId=1"},
      {{5, 1, 0, 4}, "严重错误, 第 5 阶段没有第 0 个动作, coachId=1"},
  };
  LaunchToHome();
  for (const Case& wrong : cases) {
    Open("SportExpressView", wrong.args);
    EXPECT_THAT(Errors(), testing::Contains(wrong.error));
    EXPECT_EQ(Text("SportNameLabel"), Localized("Express.Missing"));
    EXPECT_FALSE(Shown("LastBtn") || Shown("NextBtn"));
    Tap("ReturnBtn");
    EXPECT_EQ(Page(), wrong.args[3] == 4 ? "TrainReadyView" : "SelectCourseView");
  }
}

}  // namespace
}  // namespace velmo
