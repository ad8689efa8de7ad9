/*
 * Builds the preference keys that depend on a row id or a day by putting the argument into a fixed
 * text. Nothing is checked here, and equal arguments give equal keys. These texts are what the
 * stored values are found by, so changing one leaves what was saved under the old key unread.
 */
#include "core/preference_keys.h"

#include <fmt/core.h>

namespace velmo::GlobalDefine {

std::string kKeyCoachUsingClothesId(int coachId) { return fmt::format("Coach{}UsingClothesId", coachId); }

std::string kKeyCoachIsLocked(int coachId) { return fmt::format("Coach{}Locked", coachId); }

std::string kKeyCoachResumeNumber(int coachId) { return fmt::format("Coach{}ResumeNumber", coachId); }

std::string kKeyClothesIsLocked(int clothesId) { return fmt::format("Clothes{}Locked", clothesId); }

std::string kKeyClothesState(int clothesId) { return fmt::format("Clothes{}State", clothesId); }

std::string kKeyCourseIsLocked(int courseId) { return fmt::format("Course{}Locked", courseId); }

std::string kKeyCourseFinishNumber(int courseId) { return fmt::format("Course{}FinishNumber", courseId); }

// The prefix keeps these counts apart from the older-style key: course 3 gives
// "NewCourse3FinishNumber" here and "Course3FinishNumber" from kKeyCourseFinishNumber.
std::string kKeyNewCourseFinishNumber(int courseId) {
  return fmt::format("NewCourse{}FinishNumber", courseId);
}

std::string kUseDefaultOrMake(std::string_view body) { return fmt::format("UseDefaultOrMake{}", body); }

std::string kKeyDataTrainTime(std::string_view day) { return fmt::format("TrainTime{}", day); }

std::string kKeyDataTrainNumber(std::string_view day) { return fmt::format("TrainNumber{}", day); }

std::string kKeyWatchAdNumber(std::string_view day) { return fmt::format("WatchAdNumber{}", day); }

std::string kKeyWatchTaskAdNumber(std::string_view day) { return fmt::format("WatchTaskAdNumber{}", day); }

// Task 12 gives "TaskState12_" followed by the day. Both parts are digits, so the underscore shows
// where the id ends. With the day in the key, a task has nothing stored on a new day and needs no
// reset.
std::string kKeyTaskState(int taskId, std::string_view day) {
  return fmt::format("TaskState{}_{}", taskId, day);
}

std::string kKeyTaskProgress(int taskId, std::string_view day) {
  return fmt::format("TaskProgress{}_{}", taskId, day);
}

}  // namespace velmo::GlobalDefine
