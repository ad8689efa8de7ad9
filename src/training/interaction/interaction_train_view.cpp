/*
 * Runs one sensor exercise, driven frame by frame from OnUpdate. The measured value goes to
 * ValueBar while state steps through the targets of methodInfo, each put up by a SetTarget routine
 * after its delay. Reaching the second target, or tapping CenterButton where nothing is measured,
 * starts PlaySport, which plays the clip, counts the repetition and may speak a tip. ShowMeter has
 * to choose methodInfo and reset state before scoring begins. Count and time leave the page as
 * view arguments and stored values.
 */
#include "training/interaction/interaction_train_view.h"

#include <algorithm>
#include <numeric>

#include "character/assembly/character_manager.h"
#include "character/camera/camera_manager.h"
#include "core/animation/animator_extension.h"
#include "core/player_utility.h"
#include "core/sound/sounds.h"
#include "core/text/localization_mgr.h"
#include "core/utility/lorvan_utility.h"
#include "data/config/small_tables.h"
#include "data/config/sport.h"
#include "data/config/texts.h"
#include "data/player/day_key.h"
#include "data/player/player_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/input/motion.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "training/explain/train_coach.h"
#include "training/interaction/camera_mode.h"
#include "views/common/camera_buttons.h"
#include "views/common/coach_choice.h"
#include "views/common/daily_tasks.h"
#include "views/common/game_entry.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

using namespace GlobalDefine;

constexpr int kCountedVoices = 40;  // "0" to "39"
constexpr double kTipDelay = 1;     // seconds after the count

// Label texts at either end of the value bar.
struct MeterTexts {
  int least;
  int most;
};
constexpr MeterTexts kTiltTexts{35, 36};
constexpr MeterTexts kAccelerationTexts{37, 38};

void Write(const SceneObject& page, std::string_view label, const std::string& text) {
  RequireNamed<Label>(page, label).SetText(text);
}

Animator& CoachAnimator() { return TrainCoach().CoachAnimator(); }

}  // namespace

const ConfigDataSport& InteractionTrainView::Sport() const { return ConfigDataSport::Get(currentSportId); }

void InteractionTrainView::BeginShowView(const ViewArgs& args) {
  ViewBase::BeginShowView(args);
  // Hidden until PlaySport finds that the repetition under way brings the count up to the
  // exercise's target.
  FinishTrainBtn->SetActive(false);
  PlayMusic(kInteractionBgm);
  // The clock routine never ends by itself, so routines of an earlier showing stop before a new
  // one starts; two clocks would both advance thisTrainTime.
  StopAllRoutines();

  coachId = kTrainMode.UsingCoachId();
  // A place beyond the end of the list reads as 0, so an exercise opened by its id alone starts
  // from no repetitions and no time.
  const auto arg = [&](std::size_t place) { return place < args.size() ? args[place] : 0; };
  currentSportId = arg(0);
  currentFinishSportNum = arg(1);
  thisTrainTime = arg(2);
  const ConfigDataSport& sport = Sport();

  currentTipNumber = ViewCommonElement::TipNumber(coachId, currentSportId);
  currentTipOrderList.resize(currentTipNumber);
  // Tips are numbered from 1: three tips give 1, 2, 3, which are then shuffled. SpeakTip walks
  // through that order with currentTipIndex.
  std::iota(currentTipOrderList.begin(), currentTipOrderList.end(), 1);
  currentTipOrderList = LorvanUtility::RandomSortList(currentTipOrderList);
  currentTipIndex = 0;

  Write(Object(), "SportNameLabel", sport.name);
  Write(Object(), "FinishNumLabel", std::to_string(currentFinishSportNum));
  Write(Object(), "TargetNumLabel", std::to_string(sport.interactionTargetValue));
  Write(Object(), "ThisTrainTimeLabel", LorvanUtility::IntToTimeStr(thisTrainTime));

  ApplyCameraMode();
  // An exercise without camera data leaves the camera where it stands.
  if (!sport.cameraData.empty()) CameraManager::instance()->Change(sport.cameraData[0]);
  CurrentHost().AllowScreenSleep(false);

  ShowMeter(sport);
  StartRoutine(RecordTrainTiming());
  CoachAnimator().SetBool(sport.interactionIdleClipName, false);  // the coach waits for the player
  PlayCv(kKeyCv(coachId, "InteractionReadyGo"));
  IdleSport();
}

// Sets up one way of scoring and hides the other. methodInfo doubles as the switch that OnUpdate
// tests: while it is null, no frame is scored.
void InteractionTrainView::ShowMeter(const ConfigDataSport& sport) {
  const bool taps = sport.interacionType == ConfigDataSport::kScoredByTaps;
  const bool tilts = sport.interacionType == ConfigDataSport::kScoredByTilt;
  const bool measured = tilts || sport.interacionType == ConfigDataSport::kScoredByAcceleration;
  CenterButton->SetActive(taps);
  Object().Require("Meter").SetActive(measured);
  methodInfo = measured ? FindMotionScore(sport.interactionClipName) : nullptr;
  if (!measured) return;

  // State 0 makes the next Score call put up the first target. The target bar must be hidden along
  // with it, because Score takes a visible bar to mean that SetTarget has finished.
  state = 0;
  ValueBar->SetValue(0);
  TargetBar->Object().SetActive(false);
  const MeterTexts texts = tilts ? kTiltTexts : kAccelerationTexts;
  Write(Object(), "MinValueLabel", LanguageStr(texts.least));
  Write(Object(), "MaxValueLabel", LanguageStr(texts.most));
  Write(Object(), "KeysText",
        Localized("Interaction.Keys", LanguageStr(texts.least), LanguageStr(texts.most)));
}

void InteractionTrainView::HideView() {
  ViewBase::HideView();
  CurrentHost().AllowScreenSleep(true);
}

void InteractionTrainView::BindUIEventListeners() {
  OnTap("ReturnBtn", [] {
    ShowView(ViewType::TrainReadyView);
    PlayerDataManager::Instance().SaveToSever();
  });
  OnTap("HomeBtn", [] {
    ViewCommonElement::GoHome();
    PlayerDataManager::Instance().SaveToSever();
  });
  OnTap("ExpressBtn", [this] {
    // The first three values are the ones BeginShowView reads, in the same order, so the exercise
    // can be taken up again from them.
    ShowView(ViewType::InteractionExpressView, {currentSportId, currentFinishSportNum, thisTrainTime,
                                                static_cast<int>(ViewType::InteractionTrainView)});
  });
  OnTap(
      "FinishTrainBtn",
      [this] {
        PlayCv(kKeyCv(coachId, "FinishTrain"));
        PlayerDataManager::Instance().SaveToSever();
        ShowView(ViewType::InteractionResultView, {currentSportId, currentFinishSportNum});
      },
      Click::Silent);
  OnTap("CenterButton", [this] { OnCenterButton(); });
}

void InteractionTrainView::OnUpdate() {
  if (methodInfo) Score();
  KeysLabel->SetActive(methodInfo && Motion().KeysStandIn());
  if (Input().WentDown(Key::Enter)) FlipCameraMode();
}

// An even state above 0 waits for target state / 2 - 1. With two targets the states run 0, 1, 2,
// 3, 4 and back to 0, so state 2 tests target 0 and state 4 tests target 1.
void InteractionTrainView::Score() {
  ValueBar->SetValue(Measured(methodInfo->measure));
  if (state == 0) {
    StartRoutine(SetTarget(methodInfo->targets[0]));
    state = 1;
  } else if (state % 2 == 1) {
    // Until the delay is over, TargetValue still holds the previous bound. Testing it then could
    // pass a target that is not yet on screen, so the bar's appearance is awaited first.
    if (TargetBar->Object().ActiveSelf()) ++state;
  } else if (IsFinishTarget()) {
    OnTargetReached(static_cast<std::size_t>(state / 2 - 1));
  }
}

void InteractionTrainView::OnTargetReached(std::size_t target) {
  // The repetition counts at the second target even when a third follows, as in the squat; the
  // third only has to be met before the cycle starts again.
  if (target == MotionScore::kRepetitionTarget) StartRoutine(PlaySport());
  if (target + 1 == methodInfo->targets.size()) {
    state = 0;
    return;
  }
  StartRoutine(SetTarget(methodInfo->targets[target + 1]));
  state += 1;
}

// The target is taken by value, so the coroutine keeps its own copy across the delay.
Routine InteractionTrainView::SetTarget(MotionScore::Target target) {
  co_await Seconds(target.delay);
  TargetValue = target.bound;
  IsMoreThanTargetValue = target.isMore;
  TargetBar->Object().SetActive(true);
  // The filled part is where the value has to go.
  TargetBar->direction = target.isMore ? FillDirection::Down : FillDirection::Up;
  // A target of at least 0.4 fills 1 - 0.4 = 0.6 of the bar, and one of at most 0.2 fills 0.2.
  TargetBar->SetValue(target.isMore ? 1 - target.bound : target.bound);
}

// Meeting the bound exactly is enough in both directions. Success also hides the bar, which must
// happen before the next SetTarget starts, or the following odd state would take the old bar for
// the new one.
bool InteractionTrainView::IsFinishTarget() {
  const float value = ValueBar->Value();
  const bool reached = IsMoreThanTargetValue ? value >= TargetValue : value <= TargetValue;
  if (reached) TargetBar->Object().SetActive(false);
  return reached;
}

void InteractionTrainView::OnCenterButton() {
  // The button stays away for a second, so quick taps cannot start overlapping repetitions within
  // that time.
  CenterButton->SetActive(false);
  StartRoutine(PlaySport());
  After(Seconds(1), [this] { CenterButton->SetActive(true); });
}

Routine InteractionTrainView::PlaySport() {
  const ConfigDataSport& sport = Sport();
  // The count rises only later, in OnSportStartOnce, hence the + 1: with a target of 10, the
  // button appears as the tenth repetition starts, while the count is still 9.
  if (currentFinishSportNum + 1 >= sport.interactionTargetValue) FinishTrainBtn->SetActive(true);
  CoachAnimator().Play(sport.interactionClipName, 0);
  co_await EndOfFrame();
  OnSportStartOnce();
  co_await SpeakTip();
}

void InteractionTrainView::OnSportStartOnce() {
  // The page may have been hidden during the wait in PlaySport; such a repetition is not counted.
  if (!Object().IsActive()) return;
  ViewCommonElement::RandomCamera(currentSportId);
  Write(Object(), "FinishNumLabel", std::to_string(++currentFinishSportNum));

  const std::string today = kKeyDataTrainNumber(ViewCommonElement::currentData());
  // The day's total is kept apart from the page's count and goes on across exercises; the daily
  // task follows this one.
  const int repetitionsToday = PlayerUtility::GetInt(today, 0) + 1;
  PlayerUtility::SetInt(today, repetitionsToday);

  // The more that are done, the likelier the coach is out of breath.
  if (Random::Between(0.0f, 100.0f) < static_cast<float>(currentFinishSportNum)) {
    // After 25 repetitions, a draw between 0 and 100 falls below 25 about one time in four.
    PlayCv(kKeyCv(coachId, Random::Between(0, 2) == 0 ? "Gasp1" : "Gasp2"));
  } else {
    // The voices wrap round: repetition 39 speaks "39", 40 speaks "0" and 41 speaks "1".
    PlayCv(kKeyCv(coachId, std::to_string(currentFinishSportNum % kCountedVoices)));
  }
  ViewCommonElement::ProgressTasks(ConfigDataTask::kSensorRepetitions, repetitionsToday, coachId);
  AnimatorExtension::ClearAllCallBack();
}

// Runs after the repetition has been counted, so the count it tests includes the current one. With
// two or more tips, one is spoken only at the repetitions listed in tipKey.
Routine InteractionTrainView::SpeakTip() {
  const ConfigDataSport& sport = Sport();
  std::string tip = sport.soundName + "Tip";
  if (currentTipNumber < 2) {
    // The division drops the remainder: a target value of 15 gives repetition 7.
    if (currentFinishSportNum != sport.targetValue / 2) co_return;
  } else {
    if (std::ranges::find(sport.tipKey, currentFinishSportNum) == sport.tipKey.end()) co_return;
    if (currentTipOrderList.empty()) co_return;
    const int number = currentTipOrderList[currentTipIndex];
    if (currentTipIndex + 1 < currentTipOrderList.size()) ++currentTipIndex;  // the last comes again
    // The first tip's clip carries no number: tip 1 ends in "Tip" and tip 3 in "Tip3".
    if (number != 1) tip += std::to_string(number);
  }
  co_await Seconds(kTipDelay);
  PlayCv(kKeyCv(coachId, tip));
}

Routine InteractionTrainView::RecordTrainTiming() {
  for (;;) {
    Write(Object(), "ThisTrainTimeLabel", LorvanUtility::IntToTimeStr(thisTrainTime));
    // The label is written before the increment, so the first pass of a new exercise shows 0 and
    // stores 1.
    PlayerUtility::SetInt(kKeyThisTrainTime, ++thisTrainTime);
    co_await Seconds(1);
  }
}

void InteractionTrainView::IdleSport() const {
  AnimatorExtension::ClearAllCallBack();
  CharacterManager::instance()->PlayInteractionAnimator(Sport().interactionIdleClipName, currentSportId);
}

}  // namespace velmo
