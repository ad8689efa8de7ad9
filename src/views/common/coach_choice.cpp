/*
 * Keeps the seen and the used coach of a mode in stored preferences, each read falling back on the
 * mode's default, and copies the first to the second on saving.
 */
#include "views/common/coach_choice.h"

#include "core/player_utility.h"
#include "data/config/coach.h"
#include "data/player/possessions.h"

namespace velmo {

int CoachMode::DefaultCoachId() const {
  return fixedDefault != 0 ? fixedDefault : ConfigDataCoach::order_Dic()[1].id;
}
int CoachMode::SeeingCoachId() const { return PlayerUtility::GetInt(seeingKey, DefaultCoachId()); }
int CoachMode::UsingCoachId() const { return PlayerUtility::GetInt(usingKey, DefaultCoachId()); }

void CoachMode::SaveCoachId() const {
  const int id = SeeingCoachId();
  if (!IsCoachLocked(id)) PlayerUtility::SetInt(usingKey, id);
}

bool ViewCommonElement::IsAllNoLocked(int coachId, int clothesId) {
  // Unlocked clothes do not make up for a locked coach.
  return !IsClothesLocked(clothesId) && !IsCoachLocked(coachId);
}

}  // namespace velmo
