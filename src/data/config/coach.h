#pragma once

#include "data/config/row.h"
#include "data/config/workout.h"

namespace velmo {

// A coach, with the workout that they lead in coach mode. `name` is the Chinese name.
struct ConfigDataCoach : ConfigRow<ConfigDataCoach>, Workout {
  // Values of `getMode`.
  static constexpr int kGetByDiamonds = 1;
  static constexpr int kGetByResume = 2;
  static constexpr int kGetByActivity = 3;

  std::string englishName;
  std::string courseName, styleName;  // in the player's language
  std::string courseChineseName, courseEnglishName;
  std::string styleChineseName, styleEnglishName;

  std::string bodyData;  // names the shape files
  int roleId = 0;        // the voice set
  int sex = 0;
  int defaultClothesId = 0;
  std::vector<int> clothesList;
  std::string standClipName;

  int isNewVersion = 0;  // 1 in course mode, 0 in coach mode
  int isTest = 0;        // 1: listed only once unlocked
  int locked = 0;        // for a new player
  int getMode = 0;
  int price = 0;                        // diamonds
  int resumeTotalNumber = 0;            // pieces to draw until the coach is unlocked
  std::vector<std::string> resumeList;  // one text a piece, in the player's language
  std::vector<std::string> resumeChineseList, resumeEnglishList;

  bool IsOrdered() const { return type == 1; }
  void Parse(RowReader& reader);
  void ShowIn(bool english);
};

}  // namespace velmo
