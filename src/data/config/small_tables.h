#pragma once

#include "data/config/row.h"

namespace velmo {

// A daily task. `name` is the Chinese name; its id and its order are the same.
struct ConfigDataTask : ConfigRow<ConfigDataTask> {
  // Values of `type`.
  static constexpr int kLogIn = 1;
  static constexpr int kTrainMinutes = 2;
  static constexpr int kSensorRepetitions = 3;

  std::string EnglishName;
  std::string introduce, EnglishIntroduce;
  int target = 0;
  int diamondReward = 0;

  void Parse(RowReader& reader);
};

// A day of the seven-day sign-in; ids count the days from 1. `name` is the Chinese label.
struct ConfigDataSign : ConfigRow<ConfigDataSign> {
  std::string EnglishName;
  int getCoachId = 0;  // pictured on the day's bar
  int starLevel = 0;   // 0 to 5
  std::string Express1, EnglishExpress1;
  std::string Express2, EnglishExpress2;

  void Parse(RowReader& reader);
};

// A shaping slider. `name` is its label.
struct ConfigDataMake : ConfigRow<ConfigDataMake> {
  // Values of `type`.
  static constexpr int kBody = 0;
  static constexpr int kHead = 1;

  std::string paraName;  // the shape parameter that it sets
  int min = 0;
  int max = 0;

  void Parse(RowReader& reader);
};

// A text that code shows; see GlobalDefine::LanguageStr.
struct ConfigDataLabelString : ConfigRow<ConfigDataLabelString> {
  std::string ChineseStr, EnglishStr;

  void Parse(RowReader& reader);
};

struct ConfigDataMap : ConfigRow<ConfigDataMap> {
  int mapLevel = 0;
  std::vector<IntIntPair> spotList;

  static const Index<ConfigDataMap>& id_mapDic() { return id_Dic(); }
  static const GroupIndex<ConfigDataMap>& type_mapDic() { return type_Dic(); }

  bool IsOrdered() const { return false; }
  void Parse(RowReader& reader);
};

}  // namespace velmo
