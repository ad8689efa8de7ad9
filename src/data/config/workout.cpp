/*
 * Fills the columns that a coach's own workout and a course share, and reckons how much of a
 * workout was done. ParseWorkout leaves the display texts alone, so ShowWorkoutIn must follow it.
 */
#include "data/config/workout.h"

#include <algorithm>

namespace velmo {

void Workout::ParseWorkout(RowReader& reader) {
  reader.Read({
      {"warmSportList", warmSportList},
      {"trainSportList", trainSportList},
      {"relaxSportList", relaxSportList},
      {"targetTime", targetTime},
      {"award", award},
      {"sportNumber", sportNumber},
      {"ChineseTime", ChineseTime},
      {"EnglishTime", EnglishTime},
      {"ChineseCast", ChineseCast},
      {"EnglishCast", EnglishCast},
      {"ChineseLevel", ChineseLevel},
      {"EnglishLevel", EnglishLevel},
      {"ChineseFrequency", ChineseFrequency},
      {"EnglishFrequency", EnglishFrequency},
  });
}

float Workout::TrainedShare(int seconds, bool ranToEnd) const {
  // Also keeps a zero out of the division below.
  if (targetTime <= 0) return ranToEnd ? 1.0f : 0.0f;
  // With a target of 600, 450 seconds give 0.75 and 700 are held at 1; ranToEnd does not count
  // here.
  return std::clamp(static_cast<float>(seconds) / static_cast<float>(targetTime), 0.0f, 1.0f);
}

void Workout::ShowWorkoutIn(bool english) {
  time = english ? EnglishTime : ChineseTime;
  cast = english ? EnglishCast : ChineseCast;
  level = english ? EnglishLevel : ChineseLevel;
  frequency = english ? EnglishFrequency : ChineseFrequency;
}

}  // namespace velmo
