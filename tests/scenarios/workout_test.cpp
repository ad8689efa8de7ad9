/*
 * Drives the workout from the outside, with taps, waits and page openings, and checks what the
 * player sees, hears and is paid. Each test starts with LaunchToHome, then enters the training
 * page through StartCoachMode or by opening it directly, and reads labels, saved player values,
 * the time scale and the sounds. Reading the sounds also empties their record, so the place of
 * each look decides what the next one can find. Several tests edit the coach and sport tables, and
 * do so before the workout that is to use them starts.
 */
#include <numeric>

#include "character/assembly/character_manager.h"
#include "character/camera/camera_manager.h"
#include "data/config/coach.h"
#include "data/config/course.h"
#include "data/config/sport.h"
#include "data/player/day_key.h"
#include "engine/host/time.h"
#include "engine/scene/named.h"
#include "engine/ui/controls/slider.h"
#include "online/net/network_updater.h"
#include "scenarios/scenario.h"
#include "server/store.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsSupersetOf;

// The voice lines started since the last look, by their names, without the coach's folder.
std::vector<std::string> Voices(const std::vector<std::string>& sounds) {
  std::vector<std::string> voices;
  for (const std::string& path : sounds) {
    // The prefix itself holds a slash, so rfind finds one in each path that gets here, and what
    // follows the last slash is the name.
    if (path.starts_with("Sounds/CoachRole")) voices.push_back(path.substr(path.rfind('/') + 1));
  }
  return voices;
}

// Whether `part` appears in `whole` in the same order, with anything in between.
bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  // Taking the earliest match for each item is enough, since it leaves the most of `whole` for the
  // rest. An empty `part` is always found.
  auto next = whole.begin();
  for (const std::string& item : part) {
    next = std::find(next, whole.end(), item);
    if (next == whole.end()) return false;
    // Steps past the match, so that one entry cannot serve two items: a line that is listed twice
    // must have been heard twice.
    ++next;
  }
  return true;
}

// What the count panel showed of one exercise, each change once.
struct Counted {
  std::string sport;
  // In the order seen. PlayToTheEnd puts in the first count in the same step that adds the entry,
  // so front() and back() are valid at its next look.
  std::vector<int> counts;
};

struct Workout : Scenario {
  // The player has an account on the game's own server, so that the archive goes up.
  void LogIn(const std::string& name) {
    NetworkUpdater& net = *NetworkUpdater::instance();
    // Empty means no answer yet, which 0, the code for success, could not express. If the wait
    // runs out, the empty value is unequal to 0 and the check fails.
    std::optional<int> state;
    net.HttpReqRegisterUser(name, "stretch", "", 0, [&](int registered) { state = registered; });
    Until([&] { return state.has_value(); }, 10);
    // The ASSERT macros return from the function they stand in, which is why this one returns
    // void.
    ASSERT_EQ(state, 0);
    // Without the reset the next wait would see the answer to the registration and end at once.
    state.reset();
    net.HttpReqLoginVerify(name, "stretch", "", "", 0, [&](int loggedIn) { state = loggedIn; });
    Until([&] { return state.has_value(); }, 10);
    ASSERT_EQ(state, 0);
    net.RoleData = UserCmd::ReqRoleLogin{name, 0};
    bool entered = false;
    // Only State 0 sets the flag, so a refusal keeps the wait going until its limit.
    net.HttpReqEnterServer(*net.RoleData, [&](const HttpInfo& info) { entered = info.State == 0; });
    Until([&] { return entered; }, 10);
  }

  // Reads the server's own database rather than the client's saved values, so it shows what has
  // really arrived. The account must exist, as its record is used without a check.
  int GoldOnServer(const std::string& name) {
    // Differs from an empty purse: if the callback never ran, the result could not pass for 0
    // gold.
    int gold = -1;
    server::Store(folder / "data/server.db").Run([&](server::Records& records) {
      gold = records.Archive(records.AccountByName(name)->id).Gold;
    });
    return gold;
  }

  // Must be called on the home page, where LaunchToHome and a tap on "HomeBtn" leave the player.
  void StartCoachMode() {
    Tap("TrainBtn");
    Wait(1);
    Tap("StartTrainBtn");
    EXPECT_EQ(Page(), "StartTrainView");
  }

  // Runs to the result page, noting each count that the panel shows.
  std::vector<Counted> PlayToTheEnd(double seconds) {
    std::vector<Counted> shown;
    // The condition doubles as the recorder: each time Until asks it, it takes one sample of the
    // panel. It is true only on the result page, so `seconds` is the most that the workout may
    // take.
    Until(
        [&] {
          if (Page() == "ResultView") return true;
          // The count is read only while its label shows, because std::stoi throws on text that is
          // not a number.
          if (!Shown("FinishNumLabel")) return false;
          const std::string sport = Text("SportNameLabel");
          const int count = std::stoi(Text("FinishNumLabel"));
          // A new entry begins with the first sample, with another name, or with a count below the
          // entry's first. For one name, 5 then 0 gives two entries, while 0, 1, 0 stays one entry
          // holding all three, so a count that jumps back is still seen by the comparison with
          // UpTo.
          if (shown.empty() || shown.back().sport != sport || shown.back().counts.front() > count) {
            shown.push_back({sport, {}});
          }
          if (shown.back().counts.empty() || shown.back().counts.back() != count)
            shown.back().counts.push_back(count);
          return false;
        },
        seconds);
    return shown;
  }

  // Turns the minutes and seconds of the label into seconds: "05:12" gives 5 * 60 + 12 = 312.
  int Clock() {
    const std::string clock = Text("thisTimeLabel");
    return std::stoi(clock.substr(0, clock.find(':'))) * 60 + std::stoi(clock.substr(clock.find(':') + 1));
  }

  // Takes the whole record of sounds with it, so a second call without a new voice in between
  // gives an empty string.
  std::string LastVoice() {
    const std::vector<std::string> voices = Voices(Sounds());
    return voices.empty() ? "" : voices.back();
  }

  // The buttons go again by themselves after about two seconds, so a caller has to tap the one it
  // wants without a Wait in between.
  void ShowFrontButtons() {
    Tap("AllBtn");
    EXPECT_TRUE(Shown("PauseBtn"));
  }

  // Into the counting of the first exercise, which begins 16.5 s after the start.
  void WaitForCounting() {
    // A count of 2 shows that the counting is under way, which a 0 on a panel just opened would
    // not.
    Until([&] { return Shown("FinishNumLabel") && Text("FinishNumLabel") == "2"; }, 30);
  }
};

// Has target + 1 entries because the panel starts from zero: UpTo(3) is 0, 1, 2, 3.
std::vector<int> UpTo(int target) {
  std::vector<int> counts(target + 1);
  std::iota(counts.begin(), counts.end(), 0);
  return counts;
}

TEST_F(Workout, AWholeWorkoutCountsEveryExerciseAnnouncesItInOrderAndPaysItsGold) {
  LaunchToHome();
  LogIn("runner");
  // Taken after the login, so that the checks below measure only what the workout adds.
  const int goldBefore = PlayerUtility::GetInt("Gold");
  StartCoachMode();
  const std::vector<Counted> shown = PlayToTheEnd(600);

  const ConfigDataCoach& coach = ConfigDataCoach::Get(1);
  std::vector<int> sports;
  // Joins the stages into one list in the order of play, so that its positions match those of
  // `shown`.
  for (const auto& stage : coach.SportLists()) sports.insert(sports.end(), stage.begin(), stage.end());
  // Has to stop the test on a mismatch, since the loop below uses the positions of `sports` in
  // `shown`.
  ASSERT_EQ(shown.size(), sports.size());
  for (std::size_t i = 0; i < sports.size(); ++i) {
    const ConfigDataSport& sport = ConfigDataSport::Get(sports[i]);
    EXPECT_EQ(shown[i].sport, sport.name);
    EXPECT_THAT(shown[i].counts, ElementsAreArray(UpTo(sport.targetValue))) << sport.name;
  }

  const std::vector<std::string> voices = Voices(Sounds());
  // An introduction gives the name, the target and its unit, then "Start": "Number" for
  // repetitions, which are counted aloud, and "Second" for timed exercises, which get cues near
  // their end. A stage opens with its own line, later exercises with "NextSport" and the last of
  // all with "FinalSport". Tips and further counts may come in between.
  EXPECT_TRUE(IsSubsequence({"ReadyGo",       "FirstSport",   "March",       "20",
                             "Number",        "Start",        "1",           "2",
                             "NextSport",     "ArmCircles",   "20",          "Second",
                             "Start",         "Left10Second", "Left3Second", "NextSport",
                             "JumpingJack",   "20",           "Number",      "Start",
                             "TrainStage",    "Squat",        "12",          "Number",
                             "Start",         "NextSport",    "KneePushUp",  "NextSport",
                             "ButtockBridge", "NextSport",    "Crunch",      "NextSport",
                             "Plank",         "30",           "Second",      "Start",
                             "Left10Second",  "RelaxStage",   "Cobra",       "NextSport",
                             "ChildPose",     "FinalSport",   "QuadStretch", "30",
                             "Second",        "Start",        "Left3Second", "FinishTrain"},
                            voices));
  // IsSubsequence does not notice extra lines, so a second "FinalSport" has to be ruled out here.
  EXPECT_EQ(std::ranges::count(voices, "FinalSport"), 1);
  EXPECT_THAT(voices, IsSupersetOf({"MarchTip", "MarchTip2", "SquatTip", "SquatTip2"}));

  Wait(1);
  const int seconds = PlayerUtility::GetInt("ThisTrainTime");
  EXPECT_GT(seconds, coach.targetTime);
  EXPECT_LT(seconds, coach.targetTime + 15);
  EXPECT_EQ(Text("TimeLabel"), fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
  EXPECT_EQ(Text("NumberLabel"), "1");
  EXPECT_EQ(Text("ResultGoldLabel"), std::to_string(coach.award));
  EXPECT_EQ(PlayerUtility::GetInt("Gold"), goldBefore + coach.award);
  EXPECT_EQ(Text("GoldLabel"), std::to_string(goldBefore + coach.award));
  // Gives the archive time to go up before the server's database is read.
  Wait(1);
  EXPECT_EQ(GoldOnServer("runner"), goldBefore + coach.award);

  // Five minutes of the day's training complete the first training task.
  const std::string day = ViewCommonElement::currentData();
  // The day is part of the keys below, so an empty one would make them the same for every day.
  EXPECT_FALSE(day.empty());
  EXPECT_EQ(PlayerUtility::GetInt("TrainTime" + day), seconds);
  // Progress is kept in whole minutes: 325 s would count as 5.
  EXPECT_EQ(PlayerUtility::GetInt("TaskProgress2_" + day), seconds / 60);
  EXPECT_EQ(PlayerUtility::GetInt("TaskState2_" + day), 1);
  EXPECT_EQ(PlayerUtility::GetInt("TaskState3_" + day), 0);

  Tap("HomeBtn");
  EXPECT_EQ(Page(), "MainView");
}

TEST_F(Workout, PauseFreezesTheWorkoutUntilARealTimeCountdownEnds) {
  LaunchToHome({"--language", "en"});
  StartCoachMode();
  WaitForCounting();
  ShowFrontButtons();
  ExpectTidy();
  Tap("PauseBtn");
  const std::string count = Text("FinishNumLabel");
  const int clock = Clock();
  Wait(10);
  EXPECT_EQ(Text("FinishNumLabel"), count);
  EXPECT_EQ(Clock(), clock);
  EXPECT_TRUE(Shown("ContinueBtn") && Shown("LastBtn") && Shown("NextBtn"));
  EXPECT_FALSE(Shown("PauseBtn"));

  Tap("ContinueBtn");
  // Halfway through the second of the three seconds, so "3" has already given way to "2". The time
  // scale is still 0, so the countdown cannot be running on game time.
  Wait(1.5);
  EXPECT_EQ(Text("CenterNumberLabel"), "2");
  EXPECT_EQ(Time::Scale(), 0);
  // During the countdown this tap must not bring the buttons back.
  Tap("AllBtn");
  EXPECT_FALSE(Shown("PauseBtn"));
  // Together with the 1.5 s above this makes 3.1 s, just past the end of the countdown.
  Wait(1.6);
  EXPECT_FALSE(Shown("CenterNumber") || Shown("LastBtn") || Shown("NextBtn"));
  EXPECT_EQ(Time::Scale(), 1);
  Wait(2);
  EXPECT_NE(Text("FinishNumLabel"), count);
  // Only the time since the countdown ended has been added, and nothing of the pause or the
  // countdown itself.
  EXPECT_EQ(Clock(), clock + 2);

  // Left alone, the buttons go again.
  ShowFrontButtons();
  Wait(2.1);
  EXPECT_FALSE(Shown("PauseBtn"));
}

TEST_F(Workout, ReturnAsksFirstAndPaysForTheTimeSoFar) {
  LaunchToHome();
  StartCoachMode();
  WaitForCounting();
  Tap("ReturnBtn");
  // Launched without "--language", the game shows its Chinese texts; this title says "end
  // training".
  EXPECT_EQ(Text("TitleLabel"), "结束训练");
  EXPECT_EQ(Time::Scale(), 0);
  ExpectTidy();
  Tap("CancelBtn");
  // Cancelling does not resume at once but goes through the same countdown as "ContinueBtn".
  EXPECT_EQ(Text("CenterNumberLabel"), "3");
  Wait(3.1);
  EXPECT_EQ(Time::Scale(), 1);

  Wait(40);
  const int gold = PlayerUtility::GetInt("Gold");
  Tap("ReturnBtn");
  Wait(0.5);
  Tap("ConfirmBtn");
  EXPECT_EQ(Page(), "ResultView");
  const int seconds = PlayerUtility::GetInt("ThisTrainTime");
  const ConfigDataCoach& coach = ConfigDataCoach::Get(1);
  // A workout cut short pays its share of the award, rounded down. Multiplying first matters in
  // whole numbers: with an award of 50 and a target of 300 s, 60 s pay 60 * 50 / 300 = 10, while
  // 60 / 300 alone would already be 0.
  EXPECT_EQ(Text("ResultGoldLabel"), std::to_string(seconds * coach.award / coach.targetTime));
  EXPECT_EQ(PlayerUtility::GetInt("Gold"), gold + seconds * coach.award / coach.targetTime);
  EXPECT_EQ(Time::Scale(), 1);
  ExpectTidy();
}

TEST_F(Workout, LeavingAtOnceCountsAFinishWithoutGoldAndHomeCountsNothing) {
  LaunchToHome({"--language", "en"});
  StartCoachMode();
  Tap("ReturnBtn");
  Wait(0.5);
  Tap("ConfirmBtn");
  EXPECT_EQ(Text("TimeLabel"), "00:00");
  EXPECT_EQ(Text("ResultGoldLabel"), "0");
  // A confirmed return counts as a finish even at zero seconds.
  EXPECT_EQ(Text("NumberLabel"), "1");
  EXPECT_EQ(Text("EnergyLabel"), "Recharged");
  ExpectTidy();

  Tap("HomeBtn");
  StartCoachMode();
  Wait(30);
  const int gold = PlayerUtility::GetInt("Gold");
  Tap("HomeBtn");
  EXPECT_EQ(Page(), "MainView");
  EXPECT_EQ(PlayerUtility::GetInt("Gold"), gold);
  // Still the 1 from the first workout: leaving by "HomeBtn" passes by the result page and adds
  // neither a finish nor gold.
  EXPECT_EQ(PlayerUtility::GetInt("Course1FinishNumber"), 1);
  EXPECT_TRUE(host.screenMaySleep);
}

TEST_F(Workout, NextAndLastStepOverStagesAndNeverEndTheWorkout) {
  LaunchToHome();
  StartCoachMode();
  WaitForCounting();
  // Drops the lines heard so far, so that LastVoice would be empty if the tap on Next announced
  // nothing.
  Sounds();
  ShowFrontButtons();
  Tap("NextBtn");
  EXPECT_EQ(LastVoice(), "NextSport");
  Wait(7);
  // Coach 1 warms up with 1, 3 and 2, so one step on from the first exercise is sport 3.
  EXPECT_EQ(Text("SportNameLabel"), ConfigDataSport::Get(3).name);

  // Paused, the next exercise is announced and waits.
  Tap("AllBtn");
  Tap("PauseBtn");
  Tap("LastBtn");
  EXPECT_EQ(LastVoice(), "FirstSport");
  EXPECT_FALSE(Shown("ContinueBtn") || Shown("PauseBtn"));
  Wait(5);
  // LastVoice has already taken the announcement, so an empty record means that nothing followed
  // it during the pause.
  EXPECT_THAT(Voices(Sounds()), testing::IsEmpty());
  Tap("AllBtn");
  Tap("PauseBtn");
  Tap("ContinueBtn");
  Wait(3.1);

  // Back from the first of the training to the last of the warm-up, on from the last of all to itself.
  Open("StartTrainView", std::vector{200, 1, 0});
  // The three numbers given to the page are the clock in seconds, the stage and the place in that
  // stage, the last two counted from 0. Stage 1 is the training, between warm-up 0 and relaxation
  // 2.
  EXPECT_EQ(Clock(), 200);
  EXPECT_EQ(LastVoice(), "TrainStage");
  ShowFrontButtons();
  Tap("LastBtn");
  EXPECT_EQ(LastVoice(), "NextSport");
  Wait(7);
  EXPECT_EQ(Text("SportNameLabel"), ConfigDataSport::Get(2).name);

  // The third exercise of the relaxation, which is the last of the whole workout.
  Open("StartTrainView", std::vector{300, 2, 2});
  EXPECT_EQ(LastVoice(), "FinalSport");
  ExpectTidy();
  Wait(12);
  ShowFrontButtons();
  Tap("NextBtn");
  EXPECT_EQ(LastVoice(), "FinalSport");
  EXPECT_EQ(Page(), "StartTrainView");
  // 300 at the opening plus the 12 s waited: the tap on Next must not set the clock back.
  EXPECT_GE(Clock(), 312);

  // The stages are 0 to 2, so 3 is the first number past the end and has to be reported as an
  // error.
  Open("StartTrainView", std::vector{300, 3, 0});
  EXPECT_THAT(Errors(), ElementsAre(testing::HasSubstr("no stage 3")));
}

TEST_F(Workout, TheHandCameraStaysWhereThePlayerLeavesIt) {
  LaunchToHome();
  StartCoachMode();
  WaitForCounting();
  const CameraLerpChange& glide = CameraManager::instance()->Glide();
  Tap("ControlCameraBtn");
  EXPECT_TRUE(Shown("ControlPointBtn") && Shown("SwitchlPointBtn"));
  // Keeps a copy of the pose, while `glide` goes on showing the current one.
  const CameraFloatData pose = glide.Pose();
  Wait(8);
  EXPECT_EQ(glide.Pose(), pose);

  Tap("ControlCameraBtn");
  EXPECT_FALSE(Shown("ControlPointBtn") || Shown("SwitchlPointBtn"));
  // The same eight seconds as above. If the camera did not move in them now, its standing still
  // under the player's hand would prove nothing.
  Wait(8);
  EXPECT_NE(glide.Pose(), pose);
}

// Coach 1 warms up with 1, 3 and 2: two steps on from the first is the last of the warm-up.
TEST_F(Workout, TheExplanationHandsBackThePlaceAndTheClock) {
  LaunchToHome();
  StartCoachMode();
  WaitForCounting();
  const std::string dayKey = "TrainTime" + ViewCommonElement::currentData();
  const int clock = Clock();
  const int day = PlayerUtility::GetInt(dayKey);
  const std::string& third = ConfigDataSport::Get(2).name;
  Tap("ExpressBtn");
  EXPECT_EQ(Page(), "SportExpressView");
  EXPECT_EQ(Text("SportNameLabel"), ConfigDataSport::Get(1).name);
  EXPECT_EQ(Time::Scale(), 1);
  Tap("NextBtn");
  Tap("NextBtn");
  EXPECT_EQ(Text("SportNameLabel"), third);
  Wait(5);
  EXPECT_EQ(PlayerUtility::GetInt(dayKey), day) << "the clock stands while the workout is hidden";
  // Clears the record, so that the introduction below holds only what the return to the workout
  // starts.
  Sounds();

  Tap("ReturnBtn");
  EXPECT_EQ(Page(), "StartTrainView");
  EXPECT_EQ(Clock(), clock);
  const std::vector<std::string> introduction = Voices(Sounds());
  EXPECT_THAT(introduction, ElementsAre("NextSport")) << "no ready sequence before it";
  EXPECT_EQ(Text("CenterLabel"), third);
  // The extra half second keeps the reading away from the edge of a second, so that exactly 5 have
  // been counted.
  Wait(5.5);
  EXPECT_EQ(Clock(), clock + 5);
  EXPECT_EQ(PlayerUtility::GetInt(dayKey), day + 5);
  Until([&] { return Shown("SportPreLabel"); }, 5);
  EXPECT_EQ(Text("SportNameLabel"), third);
}

// Coach 1's workout cut down. An empty stage is passed over without its announcement, a stage of one opens
// as a stage rather than as the last exercise, and Last cannot go back past the first exercise there is.
TEST_F(Workout, EmptyStagesArePassedOverWithoutAnnouncement) {
  struct Case {
    // The lists replace the coach's three stages. The lines in `heard` must come in that order
    // with anything in between, and those in `unheard` must not come at all.
    std::vector<int> warmUp, training, relaxation;
    std::vector<std::string> heard, unheard;
  };
  // In the first case "TrainStage" and "Squat" stand twice because the tap on Last starts the only
  // exercise again. With no warm-up before it, the training opens with its own line and not with
  // "FirstSport".
  const Case cases[] = {
      {{},
       {8},
       {},
       {"ReadyGo", "TrainStage", "Squat", "TrainStage", "Squat", "FinishTrain"},
       {"FirstSport", "NextSport", "FinalSport", "RelaxStage"}},
      {{1},
       {},
       {30},
       {"ReadyGo", "FirstSport", "March", "RelaxStage", "Cobra", "FinishTrain"},
       {"TrainStage", "NextSport", "FinalSport"}},
  };
  LaunchToHome();
  for (const Case& workout : cases) {
    // Edit gives a reference into the table, so the lists count from the next start on. Each round
    // sets all three and leaves nothing of the round before.
    ConfigDataCoach& coach = ConfigDataCoach::Edit(1);
    coach.warmSportList = workout.warmUp;
    coach.trainSportList = workout.training;
    coach.relaxSportList = workout.relaxation;
    StartCoachMode();
    WaitForCounting();
    ShowFrontButtons();
    Tap("LastBtn");  // the first exercise starts again
    Until("ResultView", 300);
    // The look in the round before took its sounds along, so the lines it heard cannot upset the
    // `unheard` check of this one.
    const std::vector<std::string> voices = Voices(Sounds());
    EXPECT_TRUE(IsSubsequence(workout.heard, voices)) << testing::PrintToString(voices);
    for (const std::string& line : workout.unheard)
      EXPECT_THAT(voices, testing::Not(testing::Contains(line)));
    Wait(1);
    Tap("HomeBtn");
  }
}

// A workout of one squat exercise of 41 repetitions, with three tip counts for its two tips.
TEST_F(Workout, TheCountGoesRoundAtFortyAndTheLastTipRepeats) {
  LaunchToHome();
  ConfigDataCoach& coach = ConfigDataCoach::Edit(1);
  coach.warmSportList = {};
  coach.trainSportList = {8};
  coach.relaxSportList = {};
  ConfigDataSport& squat = ConfigDataSport::Edit(8);
  squat.targetValue = 41;
  squat.tipKey = {3, 6, 9};
  StartCoachMode();
  const std::vector<Counted> shown = PlayToTheEnd(300);
  ASSERT_EQ(shown.size(), 1u);
  // The panel goes on to 41 while the voice starts over: 39 is followed by "0" for 40 and "1" for
  // 41.
  EXPECT_THAT(shown[0].counts, ElementsAreArray(UpTo(41)));

  const std::vector<std::string> voices = Voices(Sounds());
  // Tips are gathered from "Start" on, so that only those given during the counting are compared.
  const auto start = std::ranges::find(voices, "Start");
  std::vector<std::string> tips;
  std::ranges::copy_if(start, voices.end(), std::back_inserter(tips),
                       [](const std::string& voice) { return voice.starts_with("SquatTip"); });
  ASSERT_EQ(tips.size(), 3u);
  EXPECT_NE(tips[0], tips[1]);
  // The third tip count has no tip of its own, so the second tip is heard again.
  EXPECT_EQ(tips[1], tips[2]);
  EXPECT_TRUE(IsSubsequence({"Start", "1", "2", "38", "39", "0", "1", "FinishTrain"}, voices));
  EXPECT_THAT(voices, testing::Not(testing::Contains("40")));
}

// A workout of one timed exercise, arm circles with two tips, at other targets and tip counts: the last
// seconds are told at ten and five to go, and a tip in the same second takes the place of the cue.
TEST_F(Workout, TheLastSecondsAreToldUnlessATipComesThen) {
  struct Case {
    int target;
    std::vector<int> tipKey;
    std::vector<std::string> afterStart;
  };
  // With a target of 10 both cues fit, the first right at the start. A target of 4 is shorter than
  // either cue's time, so neither comes. With 30 and a tip at 20 there are 30 - 20 = 10 seconds to
  // go, so the tip is heard where "Left10Second" would have been.
  const Case cases[] = {
      {10, {}, {"Left10Second", "Left3Second", "FinishTrain"}},
      {4, {}, {"FinishTrain"}},
      {30, {20}, {"a tip", "Left3Second", "FinishTrain"}},
  };
  LaunchToHome();
  for (const Case& timed : cases) {
    SCOPED_TRACE(timed.target);
    ConfigDataCoach& coach = ConfigDataCoach::Edit(1);
    coach.warmSportList = {};
    coach.trainSportList = {3};
    coach.relaxSportList = {};
    ConfigDataSport& circles = ConfigDataSport::Edit(3);
    circles.targetValue = timed.target;
    circles.tipKey = timed.tipKey;
    StartCoachMode();
    Until("ResultView", 60);
    std::vector<std::string> voices = Voices(Sounds());
    // Cuts the introduction up to and including "Start", so that what remains can be compared as
    // an exact list with no extra lines.
    voices.erase(voices.begin(), std::ranges::find(voices, "Start") + 1);
    for (std::string& voice : voices) {
      // The expected lists leave open which of the two tips is given, so both names become one.
      if (voice.starts_with("ArmCirclesTip")) voice = "a tip";
    }
    EXPECT_THAT(voices, ElementsAreArray(timed.afterStart));
    Wait(1);
    Tap("HomeBtn");
  }
}

// Four minutes before midnight and a minute and a half after: the new day's tasks see only the minute.
TEST_F(Workout, PastMidnightTheNewDayCountsOnlyItsOwnTraining) {
  LaunchToHome({"--now", std::to_string(LocalTime(1'717'243'200, 23, 56))});
  StartCoachMode();
  const std::string evening = ViewCommonElement::currentData();
  // Midnight is 240 s after the launch time, well within the limit.
  Until([&] { return ViewCommonElement::currentData() != evening; }, 300);
  Wait(90);
  const std::string morning = ViewCommonElement::currentData();
  const int late = PlayerUtility::GetInt("TrainTime" + evening);
  const int early = PlayerUtility::GetInt("TrainTime" + morning);
  EXPECT_GT(late, 200);
  // One second of play on either side, since the change of day falls somewhere within a counted
  // second.
  EXPECT_THAT(early, testing::AllOf(testing::Ge(89), testing::Le(91)));
  // The two days share out one workout: no second is lost or counted twice at midnight.
  EXPECT_EQ(late + early, PlayerUtility::GetInt("ThisTrainTime"));
  // 90 s make one whole minute. With the evening's nearly four minutes carried over it would be
  // five, enough to complete the task, so the state has to stay 0.
  EXPECT_EQ(PlayerUtility::GetInt("TaskProgress2_" + morning), 1);
  EXPECT_EQ(PlayerUtility::GetInt("TaskState2_" + morning), 0);
}

TEST_F(Workout, AWorkoutWithoutATargetTimePaysItsAwardOnlyWhenItRunsToItsEnd) {
  LaunchToHome();
  ConfigDataCoach& coach = ConfigDataCoach::Edit(1);
  // The pay for a workout cut short divides by the target time, so zero needs a rule of its own:
  // nothing for an early end, the whole award for a full run.
  coach.targetTime = 0;
  coach.warmSportList = {};
  coach.trainSportList = {8};
  coach.relaxSportList = {};
  const int gold = PlayerUtility::GetInt("Gold");
  StartCoachMode();
  WaitForCounting();
  EXPECT_EQ(RequireNamed<ProgressBar>(*CurrentPage(), "TrainProgressBar").Value(), 0);
  Tap("ReturnBtn");
  Wait(0.5);
  Tap("ConfirmBtn");
  EXPECT_EQ(Text("ResultGoldLabel"), "0");
  EXPECT_EQ(PlayerUtility::GetInt("Gold"), gold);

  Tap("HomeBtn");
  StartCoachMode();
  Until("ResultView", 300);
  EXPECT_EQ(Text("ResultGoldLabel"), std::to_string(coach.award));
  // `gold` dates from before both workouts. The first paid nothing, so the whole difference is the
  // award of the second.
  EXPECT_EQ(PlayerUtility::GetInt("Gold"), gold + coach.award);
}

// A table's target time is how long its workout runs, but for a few seconds at its start and end.
auto IsAbout(int targetTime) { return testing::AllOf(testing::Ge(targetTime), testing::Lt(targetTime + 15)); }

// Each coach's own course in coach mode, and each course with the coach of course mode.
TEST_F(Workout, EveryShippedWorkoutRunsToItsResult) {
  LaunchToHome();
  for (const ConfigDataCoach& coach : ConfigDataCoach::id_Dic()) {
    SCOPED_TRACE(coach.englishName);
    // The page is opened without an argument here, so the coach is chosen beforehand through the
    // saved id.
    PlayerUtility::SetInt("TrainModeUsingCoachId", coach.id);
    CharacterManager::instance()->GenerateTrainCoach();
    Open("StartTrainView");
    // The limit lies well beyond the 15 s that IsAbout allows, so a workout running slightly long
    // still ends and shows its time in the check below.
    Until("ResultView", coach.targetTime + 60);
    EXPECT_THAT(PlayerUtility::GetInt("ThisTrainTime"), IsAbout(coach.targetTime));
    EXPECT_EQ(Text("ResultGoldLabel"), std::to_string(coach.award));
    EXPECT_EQ(PlayerUtility::GetInt(fmt::format("Course{}FinishNumber", coach.id)), 1);
  }
  for (const ConfigDataCourse& course : ConfigDataCourse::id_Dic()) {
    SCOPED_TRACE(course.EnglishName);
    CharacterManager::instance()->GenerateNewTrainCoach();
    // A single number is the id of a course, unlike the three that set clock, stage and place.
    Open("StartTrainView", std::vector{course.id});
    Until("ResultView", course.targetTime + 60);
    EXPECT_THAT(PlayerUtility::GetInt("ThisTrainTime"), IsAbout(course.targetTime));
    EXPECT_EQ(Text("CourseNameLabel"), course.name);
    EXPECT_EQ(Text("ResultGoldLabel"), std::to_string(course.award));
    // Courses have counters apart from those of the coaches, so a course whose id a coach also has
    // still starts from zero.
    EXPECT_EQ(PlayerUtility::GetInt(fmt::format("NewCourse{}FinishNumber", course.id)), 1);
  }
}

}  // namespace
}  // namespace velmo
