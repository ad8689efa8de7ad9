#include "data/config/workout.h"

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

void Workout::ShowWorkoutIn(bool english) {
  time = english ? EnglishTime : ChineseTime;
  cast = english ? EnglishCast : ChineseCast;
  level = english ? EnglishLevel : ChineseLevel;
  frequency = english ? EnglishFrequency : ChineseFrequency;
}

}  // namespace velmo
