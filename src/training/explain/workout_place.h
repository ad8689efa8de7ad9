#pragma once

#include <optional>

#include "data/config/workout.h"
#include "views/view_type.h"

namespace velmo {

// An exercise of a coach's or a course's workout, as an explanation page is opened at it:
// [stage, coach id or course id, index, page to return to, workout clock, course mode], the last two
// optional.
struct WorkoutPlace {
  // Stage 0 warm-up, 1 training, 2 relaxation; an index into its list.
  struct Position {
    int stage = 0;
    int index = 0;
  };

  // A missing clock or mode keeps the one held before.
  void TakeArgs(const ViewArgs& args);
  // Those of this workout at another place, for the same page to return to.
  ViewArgs ArgsAt(Position position) const;
  // What the page that opened the explanation is given back: [clock, stage, index].
  ViewArgs ReturnArgs() const { return {thisTrainTime, current.stage, current.index}; }

  // Logged when the workout has no exercise there.
  std::optional<int> SportId() const;
  // The neighbours across the stages, if there are any, of a place that has an exercise.
  std::optional<Position> Next() const;
  std::optional<Position> Last() const;

  std::array<std::vector<int>, Workout::kStageCount> SportLists;  // empty, logged, without the workout's row
  Position current;
  int coachId = 0;  // or the course's
  int thisTrainTime = 0;
  bool isNewCourseMode = false;
  ViewType lastView = ViewType::None;

 private:
  void ReadSportLists();
  bool HasSports(int stage) const;
};

}  // namespace velmo
