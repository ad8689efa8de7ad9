/*
 * Plays the choice of coach, costume and course in coach mode, in course mode and for the home
 * page, including the purchases. The tests seed balances and locks as PlayerUtility integers
 * before the page that reads them opens, then tap and compare the stored keys, the labels and the
 * figure held by CharacterManager. What is tried on and what is used are separate: a locked item
 * changes the figure, but the stored choice moves once the item is unlocked. Both show in the
 * buttons, where a "No" variant such as StartTrainNoBtn takes the place of the working one.
 */
#include <fmt/format.h>

#include "character/assembly/change_clothes_generate.h"
#include "character/assembly/character_manager.h"
#include "data/config/clothes.h"
#include "data/config/coach.h"
#include "data/config/course.h"
#include "data/config/texts.h"
#include "engine/ui/label.h"
#include "scenarios/scenario.h"

namespace velmo {
namespace {

using GlobalDefine::LanguageStr;

// Course mode offers coaches 7, 8, 9 and 10, of whom only 7 is unlocked. Women's courses are 1 to 4, men's 5
// to 8.
struct Choice : Scenario {
  // The default of -1 tells a key that was never written from a stored 0, which for the Locked
  // keys means unlocked.
  static int Stored(const std::string& key) { return PlayerUtility::GetInt(key, -1); }
  static const std::string& CourseName(int id) { return ConfigDataCourse::Get(id).name; }

  // From the course choice through the whole workout, led by that coach, to its gold; then back to the
  // course choice.
  void TrainTheCourse(int courseId, int coachId) {
    const ConfigDataCourse& course = ConfigDataCourse::Get(courseId);
    // Read before the workout, so that the award is checked as a difference, whatever the balance
    // was.
    const int gold = Stored("Gold");
    Tap("StartTrainBtn");
    EXPECT_EQ(Page(), "StartTrainView");
    EXPECT_EQ(CharacterManager::instance()->characterName, ConfigDataCoach::Get(coachId).bodyData);
    // The limit is the course's target time with 60 seconds to spare.
    Until("ResultView", course.targetTime + 60);
    EXPECT_EQ(Text("CourseNameLabel"), course.name);
    EXPECT_EQ(Text("ResultGoldLabel"), std::to_string(course.award));
    EXPECT_EQ(Stored("Gold"), gold + course.award);
    // This holds for a course's first finish, so a test can call the helper once for each course.
    EXPECT_EQ(Stored(fmt::format("NewCourse{}FinishNumber", courseId)), 1);
    Wait(1);  // the gold goes up in a request that starts with the next frame and holds the buttons
    Tap("HomeBtn");
    Tap("NewTrainBtn");
    // NewTrainBtn leads to the coach choice, and this second step reaches the courses, where the
    // one just trained must be on show again.
    Tap("StartTrainBtn");
    EXPECT_EQ(Page(), "SelectCourseView");
    EXPECT_EQ(Text("BigCourseNameLabel"), course.name);
  }
};

// Coach mode lists coaches 1 to 6; only Lin Yue (1) is unlocked, and every coach's first costume. Kai (3) and
// Ruoxi (4) are sold for diamonds, Anna (2) comes from the résumés.
TEST_F(Choice, ALockedCoachOrCostumeIsOnlyTriedOnAndNothingOfItsCourseOpens) {
  LaunchToHome();
  // Enough for the costume at 240 but not for Kai at 300, so both forms of the purchase dialog
  // come up in this test.
  PlayerUtility::SetInt("Diamond", 299);
  // A reference, so each read of characterName below sees the figure as the last tap left it.
  const CharacterManager& coach = *CharacterManager::instance();
  Tap("TrainBtn");
  EXPECT_EQ(Stored("TrainModeSeeingCoachId"), 1);
  EXPECT_TRUE(Shown("StartTrainBtn") && Shown("CorseTrainRedMark"));
  // Kept for comparison: neither trying on a locked coach nor leaving the page may change it.
  const int usedCoach = Stored("TrainModeUsingCoachId");

  Tap("CoachToggle#3");  // Kai, one diamond short
  EXPECT_EQ(coach.characterName, ConfigDataCoach::Get(3).bodyData);
  EXPECT_EQ(Text("TitleLabel"), LanguageStr(70));
  EXPECT_THAT(Text("ContentLabel"), testing::HasSubstr(ConfigDataCoach::Get(3).courseName));
  // Text 81 stands on the button while the diamonds fall short; with enough of them it is text 73.
  EXPECT_EQ(Text("ConfirmLabel"), LanguageStr(81));
  // Cancelling closes the dialog but leaves Kai on show, so the start button stays in its locked
  // form.
  Tap("CancelBtn");
  EXPECT_EQ(Page(), "TrainReadyView");
  EXPECT_TRUE(Shown("StartTrainNoBtn") && !Shown("StartTrainBtn"));
  EXPECT_EQ(Text("CourseNameLabel"), ConfigDataCoach::Get(3).courseName);
  EXPECT_EQ(Text("FrequencyLabel"), LanguageStr(64) + " " + ConfigDataCoach::Get(3).frequency);
  // With a locked coach the button answers with a hint and stays on the page.
  Tap("SportBtn");
  EXPECT_EQ(Text("WindLabel"), LanguageStr(75));
  EXPECT_EQ(Page(), "TrainReadyView");
  EXPECT_EQ(Stored("TrainModeUsingCoachId"), usedCoach);

  Tap("ClothesToggle#2");  // his second costume, which his lock keeps from sale
  EXPECT_EQ(Text("WindLabel"), LanguageStr(84));
  EXPECT_EQ(Page(), "TrainReadyView");
  EXPECT_EQ(Stored("Coach3UsingClothesId"), ConfigDataCoach::Get(3).defaultClothesId);

  Tap("CoachToggle#2");  // Anna is only tried on
  EXPECT_EQ(coach.characterName, ConfigDataCoach::Get(2).bodyData);
  EXPECT_EQ(Page(), "TrainReadyView");
  EXPECT_TRUE(Shown("StartTrainNoBtn"));

  Tap("CoachToggle#1");
  EXPECT_TRUE(Shown("StartTrainBtn"));
  // The balance of 299 covers this one, so the dialog offers the purchase itself.
  Tap("ClothesToggle#3");  // 240 diamonds
  EXPECT_EQ(Text("TitleLabel"), LanguageStr(82));
  EXPECT_EQ(Text("ConfirmLabel"), LanguageStr(73));
  Tap("CancelBtn");
  // The costume tried on also blocks the start, although its coach is unlocked, and the stored
  // costume stays the default.
  EXPECT_TRUE(Shown("StartTrainNoBtn"));
  EXPECT_EQ(Stored("Coach1UsingClothesId"), ConfigDataCoach::Get(1).defaultClothesId);

  const SceneObject& shelf = Widget("ClothesPosHolder");
  Tap("UpDownBtn");
  EXPECT_EQ(shelf.LocalPosition().y, -380);
  Tap("UpDownBtn");
  EXPECT_EQ(shelf.LocalPosition().y, 0);

  // Leaving drops what was tried on: the page comes back with the coach in use, not the last one
  // looked at.
  Tap("ReturnBtn");
  Tap("TrainBtn");
  EXPECT_EQ(Stored("TrainModeSeeingCoachId"), usedCoach);
  EXPECT_TRUE(Shown("StartTrainBtn"));
}

TEST_F(Choice, CoachModeSellsCoachesAndCostumesForDiamondsAndStartsWithTheCoachBought) {
  LaunchToHome({"--language", "en"});
  // Pays 120 for the costume and then exactly 300 for Kai. The balance ends at 0, so a price equal
  // to the balance must be accepted.
  PlayerUtility::SetInt("Diamond", 420);
  Tap("TrainBtn");
  Tap("ClothesToggle#2");
  Confirm();
  // The stored values are read after the server has answered the purchase.
  AwaitServer();
  EXPECT_EQ(Stored("Diamond"), 300);
  EXPECT_EQ(Stored("Clothes2Locked"), 0);
  EXPECT_EQ(Stored("Coach1UsingClothesId"), 2);
  EXPECT_TRUE(Shown("StartTrainBtn"));
  Tap("ClothesToggle#1");  // unlocked, so worn at once
  EXPECT_EQ(Stored("Coach1UsingClothesId"), 1);

  Tap("CoachToggle#3");
  EXPECT_EQ(Text("ConfirmLabel"), LanguageStr(73));
  Confirm();
  AwaitServer();
  EXPECT_EQ(Stored("Diamond"), 0);
  EXPECT_EQ(Stored("Coach3Locked"), 0);
  // Buying a coach also puts him to use, with no further tap.
  EXPECT_EQ(Stored("TrainModeUsingCoachId"), 3);
  EXPECT_EQ(Text("CourseNameLabel"), ConfigDataCoach::Get(3).courseName);
  ExpectTidy();

  Tap("StartTrainBtn");
  EXPECT_EQ(Page(), "StartTrainView");
  // Starting a workout in coach mode sets this flag, and the mark on the page goes away with it.
  EXPECT_EQ(Stored("IsNoCorseTrain"), 1);
  EXPECT_EQ(CharacterManager::instance()->characterName, ConfigDataCoach::Get(3).bodyData);
  Open("TrainReadyView");
  EXPECT_FALSE(Shown("CorseTrainRedMark"));
}

TEST_F(Choice, CoursesAreBoughtWithGoldAndTrainedToTheirGoldWithAWomanAndWithAManEachRemembered) {
  LaunchToHome();
  // The gold runs 1000, less 400 for course 2 is 600, plus its award of 150 is 750, less 300 for
  // course 5 is 450, to which that course's award is added.
  PlayerUtility::SetInt("Gold", 1000);
  PlayerUtility::SetInt("Diamond", 250);
  Tap("NewTrainBtn");
  EXPECT_EQ(Page(), "SelectCoachView");
  Tap("StartTrainBtn");
  EXPECT_EQ(Page(), "SelectCourseView");
  EXPECT_EQ(Text("BigCourseNameLabel"), CourseName(1));
  // The two parts are joined without a space here, while coach mode puts one between them.
  EXPECT_EQ(Text("FrequencyLabel"), LanguageStr(64) + ConfigDataCourse::Get(1).frequency);
  // Coach 7 is unlocked but course 1 is not, so the page previews the course with its start button
  // locked.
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
  // Women's and men's courses are remembered under separate keys. Buying course 5 later writes the
  // men's key and must leave this one at 2.
  EXPECT_EQ(Stored("KeySelectCourseModeSeeingFeMaleCourseId"), 2);
  TrainTheCourse(2, 7);
  EXPECT_EQ(Stored("Gold"), 750);

  Tap("ReturnBtn");
  // Toggle numbers are places in the list, not ids: the fourth of 7, 8, 9 and 10 is coach 10.
  Tap("CoachToggle#4");  // Chen Yan
  EXPECT_EQ(Text("TitleLabel"), LanguageStr(85));
  Tap("ConfirmBtn");
  EXPECT_EQ(Stored("Coach10Locked"), 0);
  EXPECT_EQ(Stored("NewTrainModeUsingCoachId"), 10);
  Tap("StartTrainBtn");
  // A male coach changes the list, so the first course on show is 5, still locked.
  EXPECT_EQ(Text("BigCourseNameLabel"), CourseName(5));
  Tap("CourseToggle#1");
  Tap("ConfirmBtn");
  EXPECT_EQ(Stored("Gold"), 450);
  EXPECT_TRUE(Shown("StartTrainBtn"));
  EXPECT_EQ(Stored("KeySelectCourseModeSeeingMaleCourseId"), 5);
  EXPECT_EQ(Stored("KeySelectCourseModeSeeingFeMaleCourseId"), 2);
  TrainTheCourse(5, 10);

  // Course 5 is unlocked by now, so the button opens the explanation, and returning from there
  // must keep the course.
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
  // The fallback goes by place in the list, not by id: the unlocked course 3 stands ahead of 1,
  // and being unlocked it can start at once.
  EXPECT_EQ(Text("BigCourseNameLabel"), CourseName(3));
  EXPECT_TRUE(Shown("StartTrainBtn"));
  ExpectTidy();
}

TEST_F(Choice, TheHomeCoachIsReplacedOnlyByAnUnlockedCoach) {
  LaunchToHome();
  const CharacterManager& coach = *CharacterManager::instance();
  // A copy, because the name behind the reference changes with every coach tried on.
  const std::string homeCoach = coach.characterName;  // a new account's, Sunny
  Tap("ReplaceBtn");
  EXPECT_EQ(Page(), "FrontCoachView");
  ExpectTidy();
  // Places on this page don't match ids: the second is Sunny (7), the third Anna (2) and the
  // fourth Kai (3).
  Tap("CoachToggle#3");  // Anna, who comes from the résumés
  EXPECT_TRUE(Shown("ReplaceNoBtn") && !Shown("ReplaceBtn"));
  EXPECT_EQ(coach.characterName, ConfigDataCoach::Get(2).bodyData);
  // The locked button must do nothing, so ReturnBtn still finds the page open and brings the
  // earlier coach back.
  Tap("ReplaceNoBtn");
  Tap("ReturnBtn");
  EXPECT_EQ(coach.characterName, homeCoach);

  Tap("ReplaceBtn");
  Tap("CoachToggle#2");  // Sunny
  // The home page's button has the same name; this one belongs to the coach page, stores the
  // choice and goes home.
  Tap("ReplaceBtn");
  EXPECT_EQ(Page(), "MainView");
  EXPECT_EQ(Stored("FrontModeUsingCoachId"), 7);
  EXPECT_EQ(coach.characterName, ConfigDataCoach::Get(7).bodyData);
}

TEST_F(Choice, ACoachBoughtForTheHomePageStandsThereAtOnceAndACostumeTriedOnStaysWorn) {
  LaunchToHome();
  PlayerUtility::SetInt("Diamond", 300);
  // Unlocked before the page opens, so that tapping it below puts it on without a dialog.
  PlayerUtility::SetInt("Clothes20Locked", 0);
  const CharacterManager& coach = *CharacterManager::instance();
  Tap("ReplaceBtn");
  Tap("ClothesToggle#3");  // Sunny's, for 240 diamonds
  EXPECT_EQ(Text("TitleLabel"), LanguageStr(82));
  // Cancelling must charge nothing, since Kai takes the whole 300 further down.
  Tap("CancelBtn");
  EXPECT_TRUE(Shown("ReplaceNoBtn"));
  Tap("ClothesToggle#2");
  EXPECT_TRUE(Shown("ReplaceBtn"));
  // Leaving without ReplaceBtn keeps the costume, because tapping an unlocked one has already
  // stored it.
  Tap("ReturnBtn");
  EXPECT_EQ(Stored("Coach7UsingClothesId"), 20);
  EXPECT_EQ(coach.ccg->clothesName, ConfigDataClothes::Get(20).clothData);

  Tap("ReplaceBtn");
  Tap("CoachToggle#4");  // Kai
  EXPECT_EQ(Text("ContentLabel"), fmt::format("{} {}{} {} {}", LanguageStr(71), 300, LanguageStr(43),
                                              LanguageStr(70), ConfigDataCoach::Get(3).courseName));
  Confirm();
  AwaitServer();
  EXPECT_EQ(Stored("Coach3Locked"), 0);
  // The purchase stores the new home coach itself, so ReturnBtn is enough to find him there.
  EXPECT_EQ(Stored("FrontModeUsingCoachId"), 3);
  EXPECT_EQ(Stored("Diamond"), 0);
  Tap("ReturnBtn");
  EXPECT_EQ(coach.characterName, ConfigDataCoach::Get(3).bodyData);
}

// The roster changes after its toggles were made: each time the page shows it again, a toggle it lacks is
// made and answers a tap, and one it no longer needs is hidden.
TEST_F(Choice, TheCoachListFollowsTheRosterAsItShrinksAndGrows) {
  LaunchToHome();
  const auto listed = [this] {
    std::vector<std::string> names;
    for (const auto& toggle : Widget("CoachUIScrollView/Content").Children()) {
      // Surplus toggles are hidden rather than removed, so only the active ones count as listed.
      if (toggle->name == "CoachToggle" && toggle->ActiveSelf())
        names.push_back(toggle->Require("CoachNameLabel").Get<Label>()->Text());
    }
    return names;
  };
  const auto name = [](int id) { return ConfigDataCoach::Get(id).name; };
  // With this value coaches 3 and 6 drop out. The page starts with four toggles, needs two more
  // when the roster grows, and has two too many when it shrinks again.
  PlayerUtility::SetInt("XP", 1);  // no men
  Tap("TrainBtn");
  EXPECT_THAT(listed(), testing::ElementsAre(name(1), name(2), name(4), name(5)));
  Tap("ReturnBtn");

  PlayerUtility::SetInt("XP", 0);
  Tap("TrainBtn");
  EXPECT_THAT(listed(), testing::ElementsAre(name(1), name(2), name(3), name(4), name(5), name(6)));
  // The sixth toggle has to be scrolled into view before a tap can reach it.
  ASSERT_TRUE(SwipeUntilShown("CoachUIScrollView", "CoachToggle#6"));
  Tap("CoachToggle#6");  // made just now
  EXPECT_EQ(CharacterManager::instance()->characterName, ConfigDataCoach::Get(6).bodyData);
  Tap("ReturnBtn");

  PlayerUtility::SetInt("XP", 1);
  Tap("TrainBtn");
  // The toggles also have to be filled anew: the third place belonged to coach 3 and now shows
  // coach 4.
  EXPECT_THAT(listed(), testing::ElementsAre(name(1), name(2), name(4), name(5)));
}

// The button takes the worn costume's outer layer off and puts it on, for as long as the coach wears a
// costume that has one.
TEST_F(Choice, TheOuterLayerButtonUndressesAndDressesTheWornCostumeAndRemembersIt) {
  LaunchToHome();
  Tap("TrainBtn");
  CharacterManager& coach = *CharacterManager::instance();
  const ConfigDataClothes& worn = ConfigDataClothes::Get(ConfigDataCoach::Get(1).defaultClothesId);
  const std::string stateKey = fmt::format("Clothes{}State", worn.id);
  EXPECT_EQ(Text("ControlStateLabel"), LanguageStr(79));
  struct Step {
    // A reference into the config row, which outlives the loop.
    const std::string& file;
    int state, label;
  };
  // The costume starts dressed. The first tap takes the layer off and stores 0 with text 80, the
  // second puts it back and stores 1 with text 79.
  for (const Step& step : {Step{worn.clothNoDressData, 0, 80}, Step{worn.clothData, 1, 79}}) {
    Tap("ClothesStatetBtn");
    EXPECT_EQ(coach.ccg->clothesName, step.file);
    EXPECT_EQ(Stored(stateKey), step.state);
    EXPECT_EQ(Text("ControlStateLabel"), LanguageStr(step.label));
  }

  Tap("ClothesStatetBtn");
  Tap("ReturnBtn");
  Tap("TrainBtn");  // undressed, as left
  EXPECT_EQ(coach.ccg->clothesName, worn.clothNoDressData);
  EXPECT_EQ(Text("ControlStateLabel"), LanguageStr(80));

  // A coach in a file that no costume names is left as he is.
  coach.ccg->clothesName = "Unlisted_1";
  Tap("ClothesStatetBtn");
  EXPECT_EQ(coach.ccg->clothesName, "Unlisted_1");
  // Still the 0 from the last real change, so the tap on an unlisted file stored nothing.
  EXPECT_EQ(Stored(stateKey), 0);

  Tap("ReturnBtn");
  PlayerUtility::SetInt(stateKey, 1);
  // An empty file name means that the costume has no outer layer to take off. The state is set
  // back to dressed first, so the button's absence comes from the missing file alone.
  ConfigDataClothes::Edit(worn.id).clothNoDressData.clear();
  Tap("TrainBtn");
  EXPECT_FALSE(Shown("ClothesStatetBtn"));
}

}  // namespace
}  // namespace velmo
