#pragma once

#include "data/config/row_reader.h"

namespace velmo {

struct TSubtitle {
  int CoachID = 0;   // the voice set: a coach's `roleId`
  std::string Name;  // of the clip
  std::string Chinese, English;
};

struct ConfigDataSubtitle {
  // Null when the line has no subtitle.
  static const TSubtitle* GetItem(int coachId, const std::string& name);
  // Of two rows for one line the first holds.
  static void Add(RowReader& reader);
};

}  // namespace velmo
