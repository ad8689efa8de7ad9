/*
 * Each question goes to the player's stored value first and falls back to the table's row, or to a
 * fixed default, when nothing was stored.
 */
#include "data/player/possessions.h"

#include "core/player_utility.h"
#include "data/config/coach.h"

namespace velmo {

using namespace GlobalDefine;
using PlayerUtility::GetInt;

bool IsCoachLocked(int coachId) {
  return GetInt(kKeyCoachIsLocked(coachId), ConfigDataCoach::Get(coachId).locked) != 0;
}

bool IsClothesLocked(int clothesId) {
  return GetInt(kKeyClothesIsLocked(clothesId), ConfigDataClothes::Get(clothesId).locked) != 0;
}

// A course has no table default here, so one that was never stored counts as locked.
bool IsCourseLocked(int courseId) { return GetInt(kKeyCourseIsLocked(courseId), 1) != 0; }

const ConfigDataClothes& WornClothes(int coachId) {
  const ConfigDataClothes* const chosen = ConfigDataClothes::Find(GetInt(kKeyCoachUsingClothesId(coachId)));
  return chosen ? *chosen : ConfigDataClothes::Get(ConfigDataCoach::Get(coachId).defaultClothesId);
}

bool WearsOuterLayer(int clothesId) { return GetInt(kKeyClothesState(clothesId), 1) == 1; }

const std::string& ClothesFile(const ConfigDataClothes& clothes, bool testFile) {
  // Without the outer layer, a costume that has no file for that falls through to the files below.
  if (!WearsOuterLayer(clothes.id) && !clothes.clothNoDressData.empty()) return clothes.clothNoDressData;
  return testFile && !clothes.clothDataTest.empty() ? clothes.clothDataTest : clothes.clothData;
}

}  // namespace velmo
