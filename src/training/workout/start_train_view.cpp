/*
 * Runs a workout as a chain of routines. PlaySport introduces an exercise, counts down to it,
 * waits until its target is met and then starts the routine for the next one, passing from stage
 * to stage until ResultView opens. The buttons steer by stopping the routines in
 * trainCoroutinesList and starting the chain at another place. A pause sets the scale of game time
 * to 0, which holds the chain and the clock together, and ContinueTrain counts back in real time
 * before setting it to 1. The clock routine stores the workout's and the day's seconds alongside.
 */
#include "training/workout/start_train_view.h"

#include <algorithm>
#include <numeric>

#include "character/assembly/character_manager.h"
#include "character/camera/camera_manager.h"
#include "core/animation/animator_extension.h"
#include "core/player_utility.h"
#include "core/sound/sounds.h"
#include "core/text/localization_mgr.h"
#include "core/utility/lorvan_utility.h"
#include "data/config/coach.h"
#include "data/config/course.h"
#include "data/config/small_tables.h"
#include "data/config/sport.h"
#include "data/config/texts.h"
#include "data/player/day_key.h"
#include "data/player/player_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/host/time.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "views/common/camera_buttons.h"
#include "views/common/coach_choice.h"
#include "views/common/daily_tasks.h"
#include "views/dialog/tips_view.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

using namespace GlobalDefine;
using namespace ViewCommonElement;

constexpr int kWarmUp = 0;
constexpr int kRelaxation = 2;

// How an exercise is introduced, by where it stands: the coach's line, how long its name stays on screen, and
// the seconds until its own name is spoken.
struct Introduction {
  const char* voice;
  float nameSeconds;
  double wait;
};

// Indexed by stage number, so the rows must stay in the order of warm-up, training and relaxation.
constexpr Introduction kStageOpening[] = {
    {"FirstSport", 4.5f, 1.5}, {"TrainStage", 7, 4}, {"RelaxStage", 8, 5}};
constexpr Introduction kFinalSport{"FinalSport", 5.5f, 2.5};
constexpr Introduction kNextSport{"NextSport", 4.5f, 1.5};

void SetShown(const Named<>& widget, bool shown) { widget->SetActive(shown); }

// A camera the player has taken out of automatic mode is left alone. In automatic mode the
// exercise must have at least one camera entry, since front() needs one.
void MoveCameraTo(const ConfigDataSport& sport) {
  if (IsAutoCamera()) CameraManager::instance()->Change(sport.cameraData.front());
}

Animator& Coach() { return CharacterManager::instance()->CoachAnimator(); }

}  // namespace

// No arguments start a fresh workout in coach mode, one starts the course with that id, and three
// (seconds, stage, index) resume a workout. A resume sets neither the mode, the coach nor
// SportLists, but relies on those left by an earlier ShowFresh on the same view.
void StartTrainView::BeginShowView(const ViewArgs& args) {
  ViewBase::BeginShowView(args);
  PlayMusic(kSportMusic);

  StopAllRoutines();
  currentSportId = 0;
  currentFinishSportNum = 0;
  trainState = false;
  trainCoroutinesList.clear();
  for (const Named<>* widget :
       {&BottomLeftBg, &LastBtn, &NextBtn, &PauseBtn, &ContinueBtn, &AllBtn, &CenterNumber}) {
    SetShown(*widget, false);
  }

  if (args.empty() || args.size() == 1) {
    ShowFresh(args.size() == 1, args.empty() ? 0 : args.front());
  } else if (args.size() == 3 && (args[1] < 0 || args[1] >= Workout::kStageCount)) {
    // The stage is checked because PlaySport indexes SportLists with it. The exercise index needs
    // no check here, as PlaySport moves on from one outside the list.
    Log::Error("a workout has no stage {}", args[1]);
  } else if (args.size() == 3) {
    thisTrainTime = args[0];
    currentStage = args[1];
    currentSportIndex = args[2];
    SetShown(CenterBg, true);
    SetShown(AllBtn, true);
    // A resumed workout goes straight to the exercise's introduction, without the ready call.
    StartSport(currentSportIndex, currentStage);
  }

  thisTimeLabel->SetText(LorvanUtility::IntToTimeStr(thisTrainTime));
  // The clock counts on from thisTrainTime, so it starts only after the branches above have set
  // it.
  StartRoutine(RecordTrainTiming());
  CurrentHost().AllowScreenSleep(false);
  CameraManager::instance()->OpenCloseAutoCamera(true);
  AutoCameraReset(Object());
}

void StartTrainView::ShowFresh(bool courseMode, int course) {
  isNewCourseMode = courseMode;
  courseId = course;
  coachId = (courseMode ? kNewTrainMode : kTrainMode).UsingCoachId();
  const auto lists = CurrentWorkout().SportLists();
  std::ranges::copy(lists, SportLists.begin());
  finalStage = kRelaxation;
  // Lets Introduce announce the last exercise as such. With an empty relaxation list this is -1,
  // which matches no exercise.
  finalSportIndex = static_cast<int>(SportLists[kRelaxation].size()) - 1;

  currentStage = 0;
  currentSportIndex = 0;
  thisTrainTime = 0;
  StartRoutine(PlayReadyState());
  if (IsAutoCamera()) CameraManager::instance()->Change(-0.6f, 1.65f, 0, 5, 200, 0, -2.66f);
}

void StartTrainView::BindView(const ViewArgs& args) {
  ViewBase::BindView(args);
  // The clock may stand still after Pause, as when OnReturnBtn has put up its dialog. Continue
  // brings back game time and the buttons after its count.
  Continue();
}

void StartTrainView::HideView() {
  ViewBase::HideView();
  // The scale belongs to Time and not to this page: left at 0 after a pause, it would hold the
  // game-time waits of other pages too.
  Time::SetScale(1);
  CurrentHost().AllowScreenSleep(true);
  CameraManager::instance()->OpenCloseAutoCamera(true);
}

void StartTrainView::BindUIEventListeners() {
  OnTap("ReturnBtn", [this] { OnReturnBtn(); });
  OnTap("LastBtn", [this] { OnLastBtn(); });
  OnTap("NextBtn", [this] { OnNextBtn(); });
  OnTap("PauseBtn", [this] { OnPauseBtn(); });
  OnTap("ContinueBtn", [this] { Continue(); });
  OnTap(
      "AllBtn", [this] { OnAllBtn(); }, Click::Silent);
  OnTap("HomeBtn", [this] { OnHomeBtn(); });
  OnTap("ExpressBtn", [this] { OnExpressBtn(); });
  BindCameraButtons();
}

void StartTrainView::UnbindUIEventListeners() {
  ViewBase::UnbindUIEventListeners();
  // The camera buttons are bound again at once, so they go on working during the count back from a
  // pause, when the other buttons do not.
  BindCameraButtons();
}

void StartTrainView::BindCameraButtons() {
  OnTap(kFollowCameraBtn, [this] { OnFollowCameraBtn(Object()); });
  OnTap(kSwitchCameraBtn, [this] { OnSwitchCameraBtn(Object()); });
  OnTap(kAutoHandCameraBtn, [this] { OnAutoHandCameraBtn(Object()); });
}

const Workout& StartTrainView::CurrentWorkout() const {
  if (isNewCourseMode) return ConfigDataCourse::Get(courseId);
  return ConfigDataCoach::Get(coachId);
}

const ConfigDataSport& StartTrainView::CurrentSport() const { return ConfigDataSport::Get(currentSportId); }

std::string StartTrainView::Cv(std::string_view clip) const { return kKeyCv(coachId, clip); }

void StartTrainView::PlayCenterLabel(std::string_view text, float seconds) {
  CenterLabel->SetText(text);
  Tween& fade = *CenterLabel->Object().Get<Tween>();
  // The length is set before the restart so that this run of the fade uses it. The label's object
  // must carry a Tween, as the pointer is dereferenced unchecked.
  fade.duration = seconds;
  fade.Restart();
}

// Game time throughout, as in every routine of the page but the count back from a pause: a pause freezes
// every wait.
Routine StartTrainView::PlayReadyState() {
  SetShown(CenterBg, true);
  SetShown(BottomLeftBg, false);
  PlayCenterLabel(Localized("Workout.Ready"), 1);
  PlayCv(Cv("ReadyGo"));
  co_await Seconds(1);
  co_await CountDown();
  // Shown only now, because AllBtn calls up the buttons that skip and pause, and before this point
  // there is no exercise to steer.
  SetShown(AllBtn, true);
  StartSport(0, kWarmUp);
}

Routine StartTrainView::CountDown() {
  for (const char* digit : {"3", "2", "1"}) {
    PlayCenterLabel(digit, 1);
    PlaySound(kCount1);
    co_await Seconds(1);
  }
}

void StartTrainView::StartSport(int index, int stage) {
  // The id is kept so that GoTo can stop the chain wherever it stands. Ids of finished routines
  // stay in the list until GoTo or the next showing empties it.
  trainCoroutinesList.push_back(StartRoutine(PlaySport(index, stage)));
}

Routine StartTrainView::PlaySport(int index, int stage) {
  const std::vector<int>& sports = SportLists[stage];
  // Running past a list's end is how a stage finishes: with four warm-up exercises, index 4 starts
  // index 0 of training. An empty stage is passed over in the same way.
  if (index < 0 || index >= std::ssize(sports)) {
    if (stage == kRelaxation) {
      PlayCv(Cv("FinishTrain"));
      // The third value tells ResultView that the workout ran to its end.
      ShowView(ViewType::ResultView, {isNewCourseMode, courseId, true});
      co_return;
    }
    StartSport(0, stage + 1);
    co_await EndOfFrame();
    co_return;
  }

  currentSportId = sports[index];
  const ConfigDataSport& sport = CurrentSport();
  currentTipNumber = TipNumber(coachId, currentSportId);
  std::vector<int> tips(currentTipNumber);
  std::iota(tips.begin(), tips.end(), 1);
  currentTipOrderList = LorvanUtility::RandomSortList(tips);
  currentTipIndex = 0;
  currentFinishSportNum = 0;
  currentStage = stage;
  trainState = false;
  currentSportIndex = index;

  // The coach demonstrates the exercise while it is introduced.
  Coach().SetBool(sport.idleClipName, true);
  // Old callbacks go before Arm below sets the new one; clearing afterwards would drop it.
  AnimatorExtension::ClearAllCallBack();
  StopTrainTime();
  CharacterManager::instance()->PlaySportAnimator(sport.idleClipName, currentSportId);
  // A timed exercise advances by a routine, a counted one by a callback armed once the frame has
  // ended.
  if (!sport.IsCounted()) {
    currentTrainTimeCoroutine = StartRoutine(RefreshPerSecond());
  } else {
    co_await EndOfFrame();
    Arm(&StartTrainView::OnSportStartOnce);
  }

  co_await Introduce(index, stage);
  co_await CountDownToStart();

  trainState = true;
  // CountDownToStart has switched this off for the base pose, so it is switched on again for the
  // exercise itself.
  Coach().SetBool(sport.idleClipName, true);
  co_await StartCounting();

  while (currentFinishSportNum < sport.targetValue) co_await Seconds(1);
  // The loop looks at the count once per game second, so the next exercise may start up to a
  // second after the target is met.
  trainState = false;
  StartSport(index + 1, stage);
}

// Its name on screen, then in the coach's voice, then in the panel.
Routine StartTrainView::Introduce(int index, int stage) {
  const ConfigDataSport& sport = CurrentSport();
  MoveCameraTo(sport);
  SetShown(CenterBg, true);
  SetShown(BottomLeftBg, false);
  // Being first in a stage wins over being last: a relaxation stage with a single exercise opens
  // with "RelaxStage", not "FinalSport".
  const Introduction& introduction = index == 0                                        ? kStageOpening[stage]
                                     : stage == finalStage && index == finalSportIndex ? kFinalSport
                                                                                       : kNextSport;
  PlayCv(Cv(introduction.voice));
  PlayCenterLabel(sport.name, introduction.nameSeconds);
  // Together with the two waits of 3 seconds below, an ordinary next exercise is introduced in 1.5
  // + 3 + 3 = 7.5 seconds, and the first of training in 10.
  co_await Seconds(introduction.wait);

  PlayCv(Cv(sport.soundName));
  co_await Seconds(3);

  SetShown(CenterBg, false);
  SetShown(BottomLeftBg, true);
  SetShown(SportPreLabel, true);
  SetShown(NumLabel, false);
  SportNameLabel->SetText(sport.name);
  co_await Seconds(3);
}

// The coach stands still on the base pose while the target is told and counted down to.
Routine StartTrainView::CountDownToStart() {
  const ConfigDataSport& sport = CurrentSport();
  // Ends the demonstration that PlaySport set going, both its timer and its callbacks, before the
  // exercise proper is counted.
  StopTrainTime();
  AnimatorExtension::ClearAllCallBack();
  CharacterManager::instance()->PlaySportAnimator(sport.idleClipName, currentSportId);
  Coach().SetBool(sport.idleClipName, false);
  MoveCameraTo(sport);
  SetShown(SportPreLabel, false);
  SetShown(NumLabel, true);
  FinishNumLabel->SetText(std::to_string(currentFinishSportNum));
  TargetNumLabel->SetText(std::to_string(sport.targetValue));
  UnitLabel->SetText(Localized(sport.IsCounted() ? "Workout.Times" : "Workout.Seconds"));
  // The target is spoken as two queued clips, the number and then its unit. With the countdown,
  // the whole step takes 1 + 0.5 + 3 + 0.5 = 5 seconds.
  PlayCvQueue(Cv(std::to_string(sport.targetValue)));
  co_await Seconds(1);

  PlayCvQueue(Cv(sport.IsCounted() ? "Number" : "Second"));
  co_await Seconds(0.5);

  SetShown(CenterBg, true);
  co_await CountDown();
  SetShown(CenterBg, false);
  PlayCv(Cv("Start"));
  co_await Seconds(0.5);
}

// A toggle for the front buttons, with PauseBtn standing for all three. While ContinueBtn or the
// count back is on screen, a tap here does nothing.
void StartTrainView::OnAllBtn() {
  if (PauseBtn->ActiveSelf()) {
    ShowFrontBtns(false);
    SetShown(ContinueBtn, false);
    return StopRoutine(hideFrontBtnsCoroutine);
  }
  if (ContinueBtn->ActiveSelf() || CenterNumber->ActiveSelf()) return;
  ShowFrontBtns(true);
  SetShown(ContinueBtn, false);
  // A timer still running from an earlier tap would hide the buttons too soon, so it is replaced
  // by a new one of two seconds.
  StopRoutine(hideFrontBtnsCoroutine);
  hideFrontBtnsCoroutine = StartRoutine(CloseFrontBtns());
}

void StartTrainView::ShowFrontBtns(bool shown) {
  for (const Named<>* button : {&LastBtn, &NextBtn, &PauseBtn}) SetShown(*button, shown);
}

Routine StartTrainView::CloseFrontBtns() {
  co_await Seconds(2);
  ShowFrontBtns(false);
  SetShown(ContinueBtn, false);
  SetShown(AllBtn, true);
}

void StartTrainView::Pause() {
  Time::SetScale(0);
  // The scale alone would merely freeze CloseFrontBtns, and its remaining wait would run on after
  // the pause.
  StopRoutine(hideFrontBtnsCoroutine);
}

void StartTrainView::OnPauseBtn() {
  Pause();
  SetShown(ContinueBtn, true);
  SetShown(PauseBtn, false);
}

// The buttons are unbound until ContinueTrain binds them again at its end. A count already under
// way is stopped, so a second call begins again at 3 rather than running two counts side by side.
void StartTrainView::Continue() {
  UnbindUIEventListeners();
  SetShown(PauseBtn, false);
  StopRoutine(ContinueTrainCoroutine);
  ContinueTrainCoroutine = StartRoutine(ContinueTrain());
}

// In real time, as the game's clock stands still until it ends.
Routine StartTrainView::ContinueTrain() {
  SetShown(CenterNumber, true);
  SetShown(ContinueBtn, false);
  CircleSpriteTween->Restart();
  for (const char* digit : {"3", "2", "1"}) {
    CenterNumberLabel->SetText(digit);
    co_await RealSeconds(1);
  }
  SetShown(CenterNumber, false);
  // Only after the last digit does game time move, so the exercise, its waits and the clock take
  // up together where they stopped.
  Time::SetScale(1);
  ShowFrontBtns(false);
  BindUIEventListeners();
}

// Jumps to another place in the workout. The old chain must be stopped first, or it would go on to
// start exercises beside the new one.
void StartTrainView::GoTo(int stage, int index) {
  StopRoutine(ContinueTrainCoroutine);
  StopRoutine(hideFrontBtnsCoroutine);
  // The exchange empties the list before the new chain's id is added, so that id is not stopped
  // with the old ones.
  for (const RoutineId sequence : std::exchange(trainCoroutinesList, {})) StopRoutine(sequence);
  currentStage = stage;
  currentSportIndex = index;
  StartSport(index, stage);
  for (const Named<>* widget : {&ContinueBtn, &PauseBtn, &CenterNumber}) SetShown(*widget, false);
  hideFrontBtnsCoroutine = StartRoutine(CloseFrontBtns());
}

// Back over empty stages; before the first exercise it starts again.
void StartTrainView::OnLastBtn() {
  int stage = currentStage;
  int index = currentSportIndex - 1;
  // From the first training exercise the index becomes -1, so the stage drops to warm-up and, with
  // four exercises there, the index to 3. An empty list gives -1 again and the loop goes one stage
  // further back.
  while (index < 0) {
    if (--stage < 0) {
      stage = 0;
      index = 0;
      break;
    }
    index = static_cast<int>(SportLists[stage].size()) - 1;
  }
  GoTo(stage, index);
}

// The last exercise starts again rather than end the workout.
void StartTrainView::OnNextBtn() {
  const bool isLast =
      currentStage == kRelaxation && currentSportIndex == std::ssize(SportLists[kRelaxation]) - 1;
  // The index may pass the end of a stage: after index 3 of four warm-up exercises comes 4, which
  // PlaySport turns into the first of training.
  GoTo(currentStage, isLast ? currentSportIndex : currentSportIndex + 1);
}

// Leaving ends the workout, which is paid for the time so far.
void StartTrainView::OnReturnBtn() {
  Pause();
  Tips tips = LabelledTips(91, "GotoResultView");
  // Only two values are given: ResultView takes a missing third to mean that the workout did not
  // run to its end.
  tips.payload = {isNewCourseMode, courseId};
  TipsView::Show(std::move(tips));
}

// Home without a result, and so without gold.
void StartTrainView::OnHomeBtn() {
  CharacterManager::instance()->GenerateFrontCoach();
  ShowView(ViewType::MainView);
  PlayerDataManager::Instance().SaveToSever();
}

void StartTrainView::OnExpressBtn() {
  constexpr int kThisPage = static_cast<int>(ViewType::StartTrainView);
  // Carries the seconds, stage and index that a resume needs, though not in the order in which
  // BeginShowView reads them.
  ShowView(ViewType::SportExpressView, {currentStage, isNewCourseMode ? courseId : coachId, currentSportIndex,
                                        kThisPage, thisTrainTime, isNewCourseMode});
}

// Every second of game time from the page's showing, through the introductions too. A workout that goes on
// past midnight adds its later seconds to the new day's own time, which its tasks then follow.
Routine StartTrainView::RecordTrainTiming() {
  std::string day = currentData();
  int startClock = thisTrainTime;
  // The day's total so far is the base, and only seconds since this showing are added. Resuming at
  // 120 with 600 stored gives 600 + 150 - 120 = 630 when the clock reads 150; the first pass adds
  // nothing, so reopening the page counts no second twice.
  int dayStart = PlayerUtility::GetInt(kKeyDataTrainTime(day), 0);
  for (int clock = thisTrainTime;; ++clock) {
    thisTrainTime = clock;
    thisTimeLabel->SetText(LorvanUtility::IntToTimeStr(clock));
    PlayerUtility::SetInt(kKeyThisTrainTime, thisTrainTime);
    if (day != currentData()) {  // the second just gone was the new day's first
      day = currentData();
      // If the day changes at clock 200, the start becomes 199, and a new day with nothing stored
      // gets 0 + 200 - 199 = 1 second.
      startClock = clock - 1;
      dayStart = PlayerUtility::GetInt(kKeyDataTrainTime(day), 0);
    }
    const int dayTotal = dayStart + thisTrainTime - startClock;
    PlayerUtility::SetInt(kKeyDataTrainTime(day), dayTotal);
    TrainProgressBar->SetValue(CurrentWorkout().TrainedShare(thisTrainTime, false));
    // The task counts whole minutes: 119 seconds are still 1.
    ProgressTasks(ConfigDataTask::kTrainMinutes, dayTotal / 60, coachId);
    co_await Seconds(1);
  }
}

}  // namespace velmo
