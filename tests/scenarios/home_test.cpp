/*
 * Exercises the home page as a player would: touching the coach, following the red marks, opening
 * links and dialogs, paying, and taking over the camera. The page reads stored values when it is
 * shown, so tests that change one go to the settings and back before they look. Sounds() hands
 * over what has played since its last call, and a bare call clears earlier sounds. Several checks
 * wait for the coach to be idle first, because a touch goes unanswered while a reaction plays.
 */
#include "character/assembly/character_manager.h"
#include "character/camera/camera_manager.h"
#include "core/sound/sounds.h"
#include "data/config/texts.h"
#include "data/player/day_key.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "scenarios/scenario.h"
#include "views/common/currency.h"
#include "views/dialog/tips_view.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

struct Home : Scenario {
  void TapOnCoach(std::string_view bone) {
    const Vec3 place =
        Camera::Main()->WorldToViewport(CharacterManager::instance()->character->Require(bone).Position());
    // Viewport y counts from the bottom and TapAt's from the top: 0.75 on a screen 720 high
    // becomes 180.
    TapAt(Vec2(place.x, 1 - place.y) * Vec2(host.screenSize));
  }
};

TEST_F(Home, TheCoachAnswersATouchOnlyWhileIdle) {
  LaunchToHome();
  Wait(2);
  const Animator& animator = CharacterManager::instance()->CoachAnimator();
  TapOnCoach("cf_j_forearm01_L");
  EXPECT_THAT(Sounds(), Contains(EndsWith("/LeftArmTouch")));
  EXPECT_NE(animator.CurrentClipName(), "Idle");
  TapOnCoach("cf_j_spine03");
  // A touch during the reaction is dropped, not kept for later: once idle, the next touch gives a
  // single sound.
  EXPECT_THAT(Sounds(), IsEmpty());

  Until([&] { return animator.CurrentClipName() == "Idle"; }, 10);
  TapOnCoach("cf_j_spine03");
  EXPECT_THAT(Sounds(), ElementsAre(EndsWith("/BodyTouch")));
}

// The torso answers as one until costume 20 is owned; the page reads that each time it is shown.
// For a player who has been through the graphics check, the title page dresses the home page's coach ahead
// and hides them; shown, they speak with their own voice, which moves their lips, and while hidden the voice
// is heard all the same.
TEST_F(Home, TheCoachDressedAheadOnTheTitlePageSpeaksWithTheirOwnVoiceAtHome) {
  Launch();
  // Set before the title page is up, since that page decides by it whether to dress the coach
  // ahead.
  PlayerUtility::SetInt(GlobalDefine::kKeyHasAiGraph, 1);
  Until([&] { return Shown("AnyKeyBtn"); }, 30);
  RunFrames(2);
  CharacterManager& coach = *CharacterManager::instance();
  // The lines below read the coach's parts, so the test must stop here if no figure was made.
  ASSERT_TRUE(coach.character);
  EXPECT_FALSE(coach.IsShown());
  PlayCv("CoachRole1/1");
  Wait(0.5);
  EXPECT_THAT(Sounds(), Contains("Sounds/CoachRole1/1"));

  Open("MainView");
  EXPECT_TRUE(coach.IsShown());
  PlayCv("CoachRole1/1");
  RunFrames();
  // Shown, the voice comes from the source on the head; the check above goes through the general
  // sound list, as the coach is hidden there.
  EXPECT_TRUE(coach.head->Get<AudioSource>()->IsPlaying());
}

TEST_F(Home, TheTorsoAnswersByItsPartsOnlyOnceCostumeTwentyIsOwned) {
  LaunchToHome();
  Wait(2);
  const Animator& animator = CharacterManager::instance()->CoachAnimator();
  // Clears what the coach said on arrival, so that the next check sees the touch alone.
  Sounds();
  TapOnCoach("cf_hit_waist_L");
  EXPECT_THAT(Sounds(), ElementsAre(EndsWith("/BodyTouch")));
  // While costume 20 is locked, the waist gives the torso's common sound and the coach doesn't
  // move.
  EXPECT_EQ(animator.CurrentClipName(), "Idle");

  PlayerUtility::SetInt("Clothes20Locked", 0);
  // The lock was changed behind the open page, so it has to be shown again to notice.
  Tap("SetBtn");
  Until("SetView", 2);
  Tap("ReturnBtn");
  Until("MainView", 2);
  Wait(2);
  Sounds();
  TapOnCoach("cf_hit_waist_L");
  EXPECT_THAT(Sounds(), ElementsAre(EndsWith("/AbdomenTouch")));
  EXPECT_NE(animator.CurrentClipName(), "Idle");
}

// A mark stays until the player has tried what it points at; the page looks again each time it is shown.
TEST_F(Home, EachMarkStaysUntilWhatItPointsAtHasBeenTried) {
  LaunchToHome();
  EXPECT_TRUE(Shown("TaskRedMark") && Shown("TrainRedMark") && Shown("NewTrainRedMark"));

  struct Tried {
    int coachMode, motion, courseMode, loginTask;  // the last: 1 done, 2 claimed
    bool train, newTrain, task;
  };
  // The training mark goes once both coachMode and motion are 1, so the first and last rows keep
  // it. The course mark depends on courseMode alone, and the task mark shows for a task that is
  // done but not claimed.
  const Tried steps[] = {
      {1, 0, 0, 2, true, true, false},
      {1, 1, 0, 0, false, true, false},
      {0, 1, 1, 1, true, false, true},
  };
  for (const Tried& tried : steps) {
    PlayerUtility::SetInt("IsNoCorseTrain", tried.coachMode);
    PlayerUtility::SetInt("IsNoInterTrain", tried.motion);
    PlayerUtility::SetInt("IsNoCorseNewTrain", tried.courseMode);
    PlayerUtility::SetInt(GlobalDefine::kKeyTaskState(1, ViewCommonElement::currentData()), tried.loginTask);
    Tap("SetBtn");
    Until("SetView", 2);
    Tap("ReturnBtn");
    Until("MainView", 2);
    EXPECT_EQ(Shown("TrainRedMark"), tried.train);
    EXPECT_EQ(Shown("NewTrainRedMark"), tried.newTrain);
    EXPECT_EQ(Shown("TaskRedMark"), tried.task);
  }
}

TEST_F(Home, LinksOpenOnlyWhenTheyAreSetAndLoseTheirMarkEitherWay) {
  LaunchToHome({"--shop-link", "https://shop.example/{x}", "--language", "en"});
  ExpectTidy();
  Tap("ShopBtn");
  Tap("ChatBtn");
  // The shop link is passed on exactly as set, braces included, and the chat button adds nothing
  // because it has no link.
  EXPECT_THAT(host.openedLinks, ElementsAre("https://shop.example/{x}"));
  EXPECT_EQ(Text("WindLabel"), "This link has not been set up yet");
  EXPECT_FALSE(Shown("ChatRedMark"));
}

TEST_F(Home, ADialogTakesTheButtonsIsRefilledInPlaceAndGivesThemBack) {
  LaunchToHome();
  Tap("MakeBtn");
  Wait(0.5);
  EXPECT_EQ(Text("TitleLabel"), "解锁定制功能");
  ExpectTidy();
  // The dialog lies over the page, so the button beneath can't be tapped.
  EXPECT_ANY_THROW(Tap("CameraBtn"));

  // Showing a dialog while one is open refills it. An unknown action leaves it open on ConfirmBtn,
  // and one CancelBtn is enough to free the page, so no second dialog was stacked.
  TipsView::Show({.title = "Again", .confirmAction = "NoSuchAction", .returnButton = false});
  EXPECT_FALSE(Shown("ReturnBtn"));
  Tap("ConfirmBtn");
  EXPECT_EQ(Text("TitleLabel"), "Again");
  Tap("CancelBtn");
  Tap("CameraBtn");
  Wait(0.5);
  EXPECT_EQ(Page(), "CameraView");
  EXPECT_FALSE(Shown("TitleLabel") || Shown("GoldLabel"));

  ViewManager::instance()->ShowLastView();
  EXPECT_EQ(Page(), "MainView");
}

TEST_F(Home, TheBalancesFollowEveryPaymentAndNeverGoBelowZero) {
  using namespace ViewCommonElement;
  LaunchToHome();
  PlayerUtility::SetInt("Diamond", 29);
  PlayerUtility::SetInt("Gold", 0);
  EXPECT_FALSE(CastDiamond(30));
  // A negative amount is income, and && keeps the order: 29 can't pay 30, 20 more makes 49, paying
  // 30 leaves 19, and the gold goes from 0 to 50.
  EXPECT_TRUE(CastDiamond(-20) && CastDiamond(30) && CastGold(-50));
  EXPECT_EQ(Text("DiamondLabel") + " " + Text("GoldLabel"), "19 50");
  EXPECT_EQ(PlayerUtility::GetInt("AddDiamond "), 20);
  // The refused payment isn't counted, or the total would be 60.
  EXPECT_EQ(PlayerUtility::GetInt("CastDiamond"), 30);
}

TEST_F(Home, TheCameraPageHandsOverTheCameraAndTakesItBackEvenInMidGlide) {
  LaunchToHome();
  const CameraLerpChange& glide = CameraManager::instance()->Glide();
  Tap("CameraBtn");
  Wait(2);
  ExpectTidy();
  Drag({600, 400}, {700, 400});
  EXPECT_GT(glide.Pose().ay, 200);

  Tap("ControlPointBtn");
  // Five switches reach the left leg, which is why the camera must now stand low, under 0.8.
  for (int i = 0; i < 5; ++i) Tap("SwitchlPointBtn");
  EXPECT_EQ(Text("SwitchlStateLabel"), "左腿");
  EXPECT_LT(glide.Pose().py, 0.8f);

  Tap("ControlPointBtn");
  // Starts a glide and leaves at once, without a wait, so the camera is handed back while it is
  // still moving.
  Tap("SwitchlPointBtn");
  Tap("RetrunBtn");
  Wait(3);
  Drag({600, 100}, {700, 100});
  // The drag is again 100 pixels wide but must end at 190, short of the 200 passed on the camera
  // page, so the home page's own turning is back in force.
  EXPECT_NEAR(glide.Pose().ay, 190, 0.2f);
}

}  // namespace
}  // namespace velmo
