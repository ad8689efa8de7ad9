#pragma once

#include "training/explain/demonstration.h"
#include "training/explain/workout_place.h"
#include "views/view_base.h"

namespace velmo {

// Explains one exercise of a workout while the coach shows it, and steps to its neighbours across the stages;
// opened and left as WorkoutPlace says.
class SportExpressView : public ViewBase {
 private:
  using Position = WorkoutPlace::Position;

  void BeginShowView(const ViewArgs& args) override;
  void HideView() override;
  void BindUIEventListeners() override;

  void ShowSport(int sportId);
  // Where there is none, the button goes and its label names the exercise on show, whose place it returns.
  Position ShowNeighbour(const char* button, const char* label, std::optional<Position> neighbour);
  void ShowNothing();

  WorkoutPlace m_place;
  Position m_next;
  Position m_last;
  Demonstration m_demonstration{
      this, {.sensorClips = false, .cameraTimer = true, .cameraAtEachStart = true, .cameraAtEachLoop = true}};
};

}  // namespace velmo
