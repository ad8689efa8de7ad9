#include <fmt/format.h>

#include "character/assembly/character_manager.h"
#include "data/config/coach.h"
#include "data/config/course.h"
#include "data/config/texts.h"
#include "scenarios/scenario.h"

namespace velmo {
namespace {

using GlobalDefine::LanguageStr;

// Course mode offers coaches 7, 8, 9 and 10, of whom only 7 is unlocked. Women's courses are 1 to 4, men's 5
// to 8.
struct Choice : Scenario {
  static int Stored(const std::string& key) { return PlayerUtility::GetInt(key, -1); }
  static const std::string& CourseName(int id) { return ConfigDataCourse::Get(id).name; }

  // From the course choice through the whole workout, led by that coach, to its gold; then back to the
  // course choice.
  void TrainTheCourse(int courseId, int coachId) {
    const ConfigDataCourse& course = ConfigDataCourse::Get(courseId);
    const int gold = Stored("Gold");
    Tap("StartTrainBtn");
    EXPECT_EQ(Page(), "StartTrainView");
    EXPECT_EQ(CharacterManager::instance()->characterName, ConfigDataCoach::Get(coachId).bodyData);
    Until("ResultView", course.targetTime + 60);
    EXPECT_EQ(Text("CourseNameLabel"), course.name);
    EXPECT_EQ(Text("ResultGoldLabel"), std::to_string(course.award));
    EXPECT_EQ(Stored("Gold"), gold + course.award);
    EXPECT_EQ(Stored(fmt::format("NewCourse{}FinishNumber", courseId)), 1);
    Wait(1);  // the gold goes up in a request that starts with the next frame and holds the buttons
    Tap("HomeBtn");
    Tap("NewTrainBtn");
    Tap("StartTrainBtn");
    EXPECT_EQ(Page(), "SelectCourseView");
    EXPECT_EQ(Text("BigCourseNameLabel"), course.name);
  }
};

TEST_F(Choice, CoursesAreBoughtWithGoldAndTrainedToTheirGoldWithAWomanAndWithAManEachRemembered) {
  LaunchToHome();
  PlayerUtility::SetInt("Gold", 1000);
  PlayerUtility::SetInt("Diamond", 250);
  Tap("NewTrainBtn");
  EXPECT_EQ(Page(), "SelectCoachView");
  Tap("StartTrainBtn");
  EXPECT_EQ(Page(), "SelectCourseView");
  EXPECT_EQ(Text("BigCourseNameLabel"), CourseName(1));
  EXPECT_TRUE(Shown("StartTrainNoBtn") && !Shown("StartTrainBtn"));
  Tap("SportBtn");
  EXPECT_EQ(Text("WindLabel"), LanguageStr(75));
  ExpectTidy();

  Tap("CourseToggle#2");
  EXPECT_EQ(Text("TitleLabel"), LanguageStr(70));
  Tap("ConfirmBtn");
  EXPECT_EQ(Stored("Gold"), 600);
  EXPECT_EQ(Stored("Course2Locked"), 0);
  EXPECT_EQ(Text("BigCourseNameLabel"), CourseName(2));
  EXPECT_TRUE(Shown("StartTrainBtn"));
  EXPECT_EQ(Stored("KeySelectCourseModeSeeingFeMaleCourseId"), 2);
  TrainTheCourse(2, 7);
  EXPECT_EQ(Stored("Gold"), 750);

  Tap("ReturnBtn");
  Tap("CoachToggle#4");  // Chen Yan
  EXPECT_EQ(Text("TitleLabel"), LanguageStr(85));
  Tap("ConfirmBtn");
  EXPECT_EQ(Stored("Coach10Locked"), 0);
  EXPECT_EQ(Stored("NewTrainModeUsingCoachId"), 10);
  Tap("StartTrainBtn");
  EXPECT_EQ(Text("BigCourseNameLabel"), CourseName(5));
  Tap("CourseToggle#1");
  Tap("ConfirmBtn");
  EXPECT_EQ(Stored("Gold"), 450);
  EXPECT_TRUE(Shown("StartTrainBtn"));
  EXPECT_EQ(Stored("KeySelectCourseModeSeeingMaleCourseId"), 5);
  EXPECT_EQ(Stored("KeySelectCourseModeSeeingFeMaleCourseId"), 2);
  TrainTheCourse(5, 10);

  Tap("SportBtn");
  EXPECT_EQ(Page(), "SportExpressView");
  Tap("ReturnBtn");
  EXPECT_EQ(Page(), "SelectCourseView");
  EXPECT_EQ(Text("BigCourseNameLabel"), CourseName(5));
}

TEST_F(Choice, ARememberedCourseWithoutARowGivesWayToTheFirstListed) {
  LaunchToHome({"--language", "en"});
  PlayerUtility::SetInt("KeySelectCourseModeSeeingFeMaleCourseId", 999);
  PlayerUtility::SetInt("Course3Locked", 0);  // unlocked courses are listed first
  Tap("NewTrainBtn");
  ExpectTidy();
  Tap("StartTrainBtn");
  EXPECT_EQ(Text("BigCourseNameLabel"), CourseName(3));
  EXPECT_TRUE(Shown("StartTrainBtn"));
  ExpectTidy();
}

TEST_F(Choice, TheHomeCoachIsReplacedOnlyByAnUnlockedCoach) {
  LaunchToHome();
  const CharacterManager& coach = *CharacterManager::instance();
  const std::string homeCoach = coach.characterName;  // a new account's, Sunny
  Tap("ReplaceBtn");
  EXPECT_EQ(Page(), "FrontCoachView");
  ExpectTidy();
  Tap("CoachToggle#3");  // Anna, who comes from the résumés
  EXPECT_TRUE(Shown("ReplaceNoBtn") && !Shown("ReplaceBtn"));
  EXPECT_EQ(coach.characterName, ConfigDataCoach::Get(2).bodyData);
  Tap("ReplaceNoBtn");
  Tap("ReturnBtn");
  EXPECT_EQ(coach.characterName, homeCoach);

  Tap("ReplaceBtn");
  Tap("CoachToggle#2");  // Sunny
  Tap("ReplaceBtn");
  EXPECT_EQ(Page(), "MainView");
  EXPECT_EQ(Stored("FrontModeUsingCoachId"), 7);
  EXPECT_EQ(coach.characterName, ConfigDataCoach::Get(7).bodyData);
}

}  // namespace
}  // namespace velmo
