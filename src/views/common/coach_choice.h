#pragma once

#include "core/preference_keys.h"

namespace velmo {

struct ConfigDataClothes;

// One of the three places for which the player chooses a coach. Browsing changes only the coach that is seen;
// the one in use follows when the choice is saved.
struct CoachMode {
  const char* seeingKey;
  const char* usingKey;
  int fixedDefault = 0;  // the coach of a new player; 0 for the first in the table

  int DefaultCoachId() const;
  int SeeingCoachId() const;
  int UsingCoachId() const;
  // A locked coach leaves the one in use as it was.
  void SaveCoachId() const;
};

inline constexpr CoachMode kTrainMode{GlobalDefine::kKeyTrainModeSeeingCoachId,
                                      GlobalDefine::kKeyTrainModeUsingCoachId};
inline constexpr CoachMode kFrontMode{GlobalDefine::kKeyFrontModeSeeingCoachId,
                                      GlobalDefine::kKeyFrontModeUsingCoachId};
inline constexpr CoachMode kNewTrainMode{GlobalDefine::kKeyNewTrainModeSeeingCoachId,
                                         GlobalDefine::kKeyNewTrainModeUsingCoachId, 7};

namespace ViewCommonElement {

inline void SaveTrainCoachId() { kTrainMode.SaveCoachId(); }
inline void SaveFrontCoachId() { kFrontMode.SaveCoachId(); }
inline void SaveNewTrainCoachId() { kNewTrainMode.SaveCoachId(); }

bool IsAllNoLocked(int coachId, int clothesId);

}  // namespace ViewCommonElement

}  // namespace velmo
