/*
 * Reads a page's arguments as a place in a workout and finds the exercise there and its
 * neighbours. TakeArgs also loads the stage lists, on which the other answers rest. Next and Last
 * index the current stage unchecked, so SportId has to have found an exercise first.
 */
#include "training/explain/workout_place.h"

#include "core/debuger.h"
#include "data/config/coach.h"
#include "data/config/course.h"
#include "engine/base/log.h"

namespace velmo {

void WorkoutPlace::TakeArgs(const ViewArgs& args) {
  const auto arg = [&](std::size_t place) {
    return place < args.size() ? std::optional(args[place]) : std::nullopt;
  };
  current = {arg(0).value_or(0), arg(2).value_or(0)};
  coachId = arg(1).value_or(0);
  lastView = static_cast<ViewType>(arg(3).value_or(0));
  thisTrainTime = arg(4).value_or(thisTrainTime);
  isNewCourseMode = arg(5).value_or(isNewCourseMode) != 0;
  // This comes last because the mode picks the table and coachId picks the row.
  ReadSportLists();
}

ViewArgs WorkoutPlace::ArgsAt(Position position) const {
  // The order must match the positions that TakeArgs reads.
  return {position.stage, coachId,        position.index, static_cast<int>(lastView),
          thisTrainTime,  isNewCourseMode};
}

void WorkoutPlace::ReadSportLists() {
  SportLists = {};
  const Workout* workout = nullptr;
  if (isNewCourseMode) {
    workout = ConfigDataCourse::Find(coachId);
    if (!workout) Log::Error("严重错误, 课程表[Course]表中不存在 coachId={0} 的配置!!", coachId);
  } else {
    workout = ConfigDataCoach::Find(coachId);
    if (!workout) Log::Error("严重错误, 教练表[Coach]表中不存在 coachId={0} 的配置!!", coachId);
  }
  // Without a row the lists stay empty, and SportId then finds nothing at any place.
  if (workout) SportLists = workout->SportLists();
  Debuger::Log("SportLists.Count={0}", SportLists.size());
  for (const std::vector<int>& list : SportLists) Debuger::Log("Count={0}", list.size());
}

std::optional<int> WorkoutPlace::SportId() const {
  const auto [stage, index] = current;
  // The stage is tested first, since only a valid one may index SportLists.
  const bool inside = stage >= 0 && stage < Workout::kStageCount && index >= 0 &&
                      index < static_cast<int>(SportLists[stage].size());
  if (!inside) {
    Log::Error("严重错误, 第 {0} 阶段没有第 {1} 个动作, coachId={2}", stage, index, coachId);
    return std::nullopt;
  }
  return SportLists[stage][index];
}

bool WorkoutPlace::HasSports(int stage) const {
  return stage >= 0 && stage < Workout::kStageCount && !SportLists[stage].empty();
}

std::optional<WorkoutPlace::Position> WorkoutPlace::Next() const {
  const auto [stage, index] = current;
  if (index + 1 < static_cast<int>(SportLists[stage].size())) return Position{stage, index + 1};
  // Looking two stages ahead skips an empty one: with 2, 0 and 3 exercises, {0, 1} leads to {2,
  // 0}.
  for (const int later : {stage + 1, stage + 2}) {
    if (HasSports(later)) return Position{later, 0};
  }
  return std::nullopt;
}

std::optional<WorkoutPlace::Position> WorkoutPlace::Last() const {
  const auto [stage, index] = current;
  if (index - 1 >= 0) return Position{stage, index - 1};
  for (const int earlier : {stage - 1, stage - 2}) {
    // A stage is entered from behind at its last exercise, so with the same lists {2, 0} leads
    // back to {0, 1}.
    if (HasSports(earlier)) return Position{earlier, static_cast<int>(SportLists[earlier].size()) - 1};
  }
  return std::nullopt;
}

}  // namespace velmo
