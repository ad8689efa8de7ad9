#pragma once

#include <array>

#include "data/config/row_reader.h"

namespace velmo {

// Values of the `sex` column of coaches and courses.
inline constexpr int kSexFemale = 1;
inline constexpr int kSexMale = 2;

// The columns that a coach's own workout and a course have in common.
struct Workout {
  static constexpr int kStageCount = 3;

  // Exercise ids.
  std::vector<int> warmSportList;
  std::vector<int> trainSportList;
  std::vector<int> relaxSportList;
  int targetTime = 0;  // seconds that the whole workout takes
  int award = 0;       // gold for all of them
  std::string sportNumber;

  // In the player's language, from the columns below.
  std::string time, cast, level, frequency;
  std::string ChineseTime, EnglishTime;
  std::string ChineseCast, EnglishCast;  // the calories burnt
  std::string ChineseLevel, EnglishLevel;
  std::string ChineseFrequency, EnglishFrequency;

  // Warm-up, training and relaxation.
  std::array<std::vector<int>, kStageCount> SportLists() const {
    return {warmSportList, trainSportList, relaxSportList};
  }
  // How much of the workout that many seconds make, from 0 to 1, in single precision as the gold is reckoned.
  // A workout without a target time has no share but the whole, once it has run to its end, or nothing.
  float TrainedShare(int seconds, bool ranToEnd) const;

 protected:
  void ParseWorkout(RowReader& reader);
  void ShowWorkoutIn(bool english);
};

}  // namespace velmo
