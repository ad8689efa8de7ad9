#pragma once

#include "data/config/row.h"
#include "data/config/workout.h"

namespace velmo {

// A workout of course mode. Every course starts locked.
struct ConfigDataCourse : ConfigRow<ConfigDataCourse>, Workout {
  std::string name, tag;  // in the player's language; the first hides the column of that name
  std::string ChineseName, EnglishName;
  std::string ChineseTag, EnglishTag;
  std::string photo;  // below "Texture/Course/"
  int price = 0;      // gold
  int sex = 0;        // of the coaches who offer it

  static const GroupIndex<ConfigDataCourse>& sex_Dic();
  static void Add(RowReader& reader);

  bool IsOrdered() const { return type == 1; }
  void Parse(RowReader& reader);
  void ShowIn(bool english);
};

}  // namespace velmo
