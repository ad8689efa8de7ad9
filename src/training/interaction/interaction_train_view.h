#pragma once

#include "training/interaction/motion_score.h"
#include "views/view_base.h"

namespace velmo {

class ProgressBar;
struct ConfigDataSport;

// One motion-sensor exercise: the device's tilt or acceleration moves the value bar, the page sets targets
// on the target bar, and reaching them in turn counts a repetition, which the coach shows and counts aloud.
// An exercise that is not measured counts taps on the centre button. Opened with [exercise id, repetitions
// done, seconds trained].
class InteractionTrainView : public ViewBase {
 private:
  void BeginShowView(const ViewArgs& args) override;
  void HideView() override;
  void BindUIEventListeners() override;
  void OnUpdate() override;

  const ConfigDataSport& Sport() const;
  void ShowMeter(const ConfigDataSport& sport);
  // One frame of the chosen score.
  void Score();
  void OnTargetReached(std::size_t target);
  Routine SetTarget(MotionScore::Target target);
  bool IsFinishTarget();
  void OnCenterButton();

  // A repetition.
  Routine PlaySport();
  void OnSportStartOnce();
  Routine SpeakTip();

  Routine RecordTrainTiming();
  void IdleSport() const;

  Named<ProgressBar> ValueBar{this, "ValueBar"};
  Named<ProgressBar> TargetBar{this, "TargetBar"};
  Named<> CenterButton{this, "CenterButton"};
  Named<> FinishTrainBtn{this, "FinishTrainBtn"};
  Named<> KeysLabel{this, "KeysLabel"};  // says which keys stand in for the device

  int coachId = 0;
  int currentSportId = 0;
  int currentFinishSportNum = 0;
  int thisTrainTime = 0;
  int currentTipNumber = 0;
  std::vector<int> currentTipOrderList;
  std::size_t currentTipIndex = 0;
  const MotionScore* methodInfo = nullptr;  // none for an exercise that is not measured
  float TargetValue = 0;
  bool IsMoreThanTargetValue = false;
  int state = 0;  // 0 sets the first target; then, for each target, 2n + 1 awaits it and 2n + 2 its reaching
};

}  // namespace velmo
