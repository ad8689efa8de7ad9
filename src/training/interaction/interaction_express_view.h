#pragma once

#include "training/explain/demonstration.h"
#include "views/view_base.h"

namespace velmo {

// Explains a motion-sensor exercise while the coach shows it, and starts it. Opened with [exercise id,
// repetitions done, seconds trained, page to return to], which gets the first three back; from the exercise
// itself it only goes back there.
class InteractionExpressView : public ViewBase {
 private:
  void BeginShowView(const ViewArgs& args) override;
  void HideView() override;
  void BindUIEventListeners() override;
  void OnUpdate() override;

  ViewArgs Counts() const { return {currentSportId, currentFinishSportNum, thisTrainTime}; }

  int coachId = 0;
  int currentSportId = 0;
  int currentFinishSportNum = 0;
  int thisTrainTime = 0;
  ViewType lastView = ViewType::None;
  Demonstration m_demonstration{
      this, {.sensorClips = true, .cameraTimer = true, .cameraAtEachStart = true, .cameraAtEachLoop = false}};
};

}  // namespace velmo
