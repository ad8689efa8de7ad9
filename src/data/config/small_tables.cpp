/*
 * Lists, for each small table, which columns fill which fields. The names are matched with the
 * JSON, so their order here is free, but each must be present in a row and not null.
 */
#include "data/config/small_tables.h"

namespace velmo {

void ConfigDataTask::Parse(RowReader& reader) {
  reader.Read({
      {"EnglishName", EnglishName},
      {"introduce", introduce},
      {"EnglishIntroduce", EnglishIntroduce},
      {"target", target},
      {"diamondReward", diamondReward},
  });
}

void ConfigDataSign::Parse(RowReader& reader) {
  reader.Read({
      {"EnglishName", EnglishName},
      {"getCoachId", getCoachId},
      {"starLevel", starLevel},
      {"Express1", Express1},
      {"EnglishExpress1", EnglishExpress1},
      {"Express2", Express2},
      {"EnglishExpress2", EnglishExpress2},
  });
}

void ConfigDataMake::Parse(RowReader& reader) {
  reader.Read({{"paraName", paraName}, {"min", min}, {"max", max}});
}

void ConfigDataLabelString::Parse(RowReader& reader) {
  reader.Read({{"ChineseStr", ChineseStr}, {"EnglishStr", EnglishStr}});
}

void ConfigDataMap::Parse(RowReader& reader) {
  // A spotList cell of "1,2|3,4" gives two pairs, and an empty one gives an empty list.
  reader.Read({{"mapLevel", mapLevel}, {"spotList", spotList}});
}

}  // namespace velmo
