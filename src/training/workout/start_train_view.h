#pragma once

#include <array>
#include <optional>

#include "data/config/workout.h"
#include "engine/scene/named.h"
#include "views/view_base.h"

namespace velmo {

class Label;
class ProgressBar;
class Tween;
struct ConfigDataSport;

// The workout: the coach leads the warm-up, training and relaxation of their own course or of a course, one
// exercise after another, introduces each, counts its repetitions or seconds, and ends on the result page.
//
// Opened with nothing in coach mode; with [course id] in course mode; with [seconds, stage, index] to go on
// with the workout that was left for an explanation, from that exercise's introduction and with its clock
// running on. A position is a stage (0 warm-up, 1 training, 2 relaxation) and an index into its exercises.
class StartTrainView : public ViewBase {
  using Callback = void (StartTrainView::*)();

  void BeginShowView(const ViewArgs& args) override;
  // The way back from the dialog that Return opens: play goes on after a countdown.
  void BindView(const ViewArgs& args) override;
  void HideView() override;
  void BindUIEventListeners() override;
  // The camera buttons stay bound.
  void UnbindUIEventListeners() override;

  void ShowFresh(bool courseMode, int courseId);
  void BindCameraButtons();
  const Workout& CurrentWorkout() const;
  const ConfigDataSport& CurrentSport() const;
  std::string Cv(std::string_view clip) const;

  // The sequence and its controls.
  Routine PlayReadyState();
  Routine PlaySport(int index, int stage);
  Routine Introduce(int index, int stage);
  Routine CountDownToStart();
  Routine CountDown();
  void StartSport(int index, int stage);
  void GoTo(int stage, int index);
  void OnLastBtn();
  void OnNextBtn();
  void OnAllBtn();
  void OnPauseBtn();
  void OnReturnBtn();
  void OnHomeBtn();
  void OnExpressBtn();
  void Pause();
  void Continue();
  Routine ContinueTrain();
  Routine CloseFrontBtns();
  void ShowFrontBtns(bool shown);
  void PlayCenterLabel(std::string_view text, float seconds);

  // The clock, the day's training time and its tasks.
  Routine RecordTrainTiming();

  // Counting: a repetition from the coach's animator leaving its states, a second from a routine.
  Routine StartCounting();
  void Arm(Callback callback);
  void OnSportStartOnce();
  void OnSportFinishOnce();
  void OnLoopSportFinishOnce();
  Routine RefreshPerSecond();
  void SpeakCount(int repetition);
  void ChooseTip(int repetition);
  std::optional<std::string> NextTip(int count);
  Routine PlayTip(int afterTime, std::string randomTipStr);
  void StopTrainTime();

  int coachId = 0;
  int courseId = 0;
  bool isNewCourseMode = false;
  std::array<std::vector<int>, Workout::kStageCount> SportLists;
  int finalStage = 0, finalSportIndex = -1;  // the exercise announced as the last, if any

  int currentStage = 0;
  int currentSportIndex = 0;
  int currentSportId = 0;
  int currentFinishSportNum = 0;  // repetitions or seconds
  bool trainState = false;        // the exercise counts: it is past its "Start"
  bool _sportStartState = false;  // the repetition under way began while it counted
  int thisTrainTime = 0;          // seconds

  int currentTipNumber = 0;
  std::vector<int> currentTipOrderList;  // the tips in the order in which they are spoken, from 1
  int currentTipIndex = 0;

  RoutineId currentTrainTimeCoroutine = RoutineId::None;  // the per-second counter
  RoutineId hideFrontBtnsCoroutine = RoutineId::None;
  RoutineId ContinueTrainCoroutine = RoutineId::None;
  std::vector<RoutineId> trainCoroutinesList;  // every exercise sequence since the page was shown

  Named<> CenterBg{this, "CenterBg"};
  Named<Label> CenterLabel{this, "CenterLabel"};
  Named<> BottomLeftBg{this, "BottomLeftBg"};
  Named<> SportPreLabel{this, "SportPreLabel"};
  Named<Label> SportNameLabel{this, "SportNameLabel"};
  Named<> NumLabel{this, "NumLabel"};
  Named<Label> FinishNumLabel{this, "FinishNumLabel"};
  Named<Label> TargetNumLabel{this, "TargetNumLabel"};
  Named<Label> UnitLabel{this, "UnitLabel"};
  Named<> LastBtn{this, "LastBtn"};
  Named<> NextBtn{this, "NextBtn"};
  Named<> PauseBtn{this, "PauseBtn"};
  Named<> ContinueBtn{this, "ContinueBtn"};
  Named<> AllBtn{this, "AllBtn"};
  Named<> CenterNumber{this, "CenterNumber"};
  Named<Label> CenterNumberLabel{this, "CenterNumberLabel"};
  Named<Tween> CircleSpriteTween{this, "CircleSpriteTween"};
  Named<Label> thisTimeLabel{this, "thisTimeLabel"};
  Named<ProgressBar> TrainProgressBar{this, "TrainProgressBar"};
};

}  // namespace velmo
