/*
 * Deals a coach's costumes onto a fixed set of toggles and builds the coach in a chosen one.
 * ClothesToggleInitData pairs the coach's list with the toggles from the front, hides the rest,
 * then sets the layer button and the scroll position from the costume worn. The layer button works
 * from the character in the scene instead: its file name is traced back to a row, whose stored
 * state is flipped before Dress builds the coach again.
 */
#include "views/pickers/clothes_picker.h"

#include <algorithm>

#include "character/assembly/change_clothes_generate.h"
#include "character/assembly/character_manager.h"
#include "core/global_define.h"
#include "core/player_utility.h"
#include "data/config/coach.h"
#include "data/config/texts.h"
#include "data/player/possessions.h"
#include "engine/ui/controls/control.h"

namespace velmo {
namespace {

using namespace GlobalDefine;

void Fill(const Card& card, int coachId, const ConfigDataClothes& clothes) {
  const bool locked = IsClothesLocked(clothes.id);
  const bool sponsored = clothes.IsTest == 1;
  card.Illustrate("ClothesPhoto", CoachPictureFolder(coachId) + clothes.clothesPhoto);
  card.Write("ClothesNameLabel", clothes.name);
  card.Write("PriceLabel", std::to_string(clothes.price));
  // Level 1 leaves both stars hidden, level 2 shows Star2 and level 3 shows both.
  card.Show("Star2", clothes.startLevel >= 2);
  card.Show("Star3", clothes.startLevel >= 3);
  card.Show("LockBar", locked);
  card.Show("DiamondLock", clothes.getMode == ConfigDataClothes::kGetByDiamonds);
  card.Show("ActiveLock", clothes.getMode == ConfigDataClothes::kGetByActivity);
  card.Show("LoveBtn", sponsored);
  // Assign has just switched the toggle on, so this line decides. A costume with IsTest 1 shows
  // only in test mode and once unlocked; the others show even while locked.
  card.Object().SetActive(!sponsored || (testMode && !locked));
}

// Of several with that file, the last.
const ConfigDataClothes* ClothesWithFile(const std::string& file) {
  const ConfigDataClothes* found = nullptr;
  // Rows may leave a file name empty, as those without a no-outer-layer file do, so an empty name
  // would match one of them.
  if (file.empty()) return found;
  for (const ConfigDataClothes& clothes : ConfigDataClothes::id_Dic()) {
    if (file == clothes.clothData || file == clothes.clothNoDressData || file == clothes.clothDataTest)
      found = &clothes;
  }
  return found;
}

}  // namespace

void ClothesPicker::OnLoveBtn(const Handler& handler) const {
  // This binds only the toggles that exist now, so CreatClothesToggle has to come first. The id is
  // read at the tap, so refilling the toggles needs no new binding.
  for (int order = 0; order < Count(); ++order) {
    Page().OnTap(RequireNamed<Control>(At(order).Object(), "LoveBtn"),
                 [this, handler, order] { handler(IdAt(order)); });
  }
}

void ClothesPicker::ClothesToggleInitData(int coachId) {
  const std::vector<int>& ids = ConfigDataCoach::Get(coachId).clothesList;
  const ConfigDataClothes& worn = WornClothes(coachId);
  // Four costumes on ten toggles fill orders 0 to 3 and hide 4 to 9; a longer list would be cut at
  // the last toggle.
  const int shown = std::min(Count(), static_cast<int>(ids.size()));
  for (int order = 0; order < shown; ++order) {
    const ConfigDataClothes& clothes = ConfigDataClothes::Get(ids[order]);
    Fill(Assign(order, clothes.id, clothes.id == worn.id), coachId, clothes);
  }
  HideFrom(shown);
  RefreshClothesState(worn);
  GotoUIScroll(worn.id);
}

void ClothesPicker::RefreshClothesState(const ConfigDataClothes& clothes) const {
  const Card button(Page().Object().Require("ClothesStatetBtn"));
  // Without a second file there is no layer to take off, so the button goes away.
  button.Object().SetActive(!clothes.clothNoDressData.empty());
  button.Write("ControlStateLabel", LanguageStr(WearsOuterLayer(clothes.id) ? 79 : 80));
}

void ClothesPicker::ChangeClothesState(int coachId) const {
  const ConfigDataClothes* const clothes = ClothesWithFile(CharacterManager::instance()->ccg->clothesName);
  if (!clothes) return;
  // The new state is stored before dressing, because Dress takes the costume as the player has it.
  PlayerUtility::SetInt(kKeyClothesState(clothes->id), WearsOuterLayer(clothes->id) ? 0 : 1);
  Dress(coachId, *clothes);
  RefreshClothesState(*clothes);
}

void Dress(int coachId, const ConfigDataClothes& clothes, bool testFile) {
  CharacterManager& coach = *CharacterManager::instance();
  coach.GenerateCharacter(ClothesFile(clothes, testFile), ConfigDataCoach::Get(coachId).bodyData);
  coach.PlayIdleAnimator(clothes.standClip);
}

}  // namespace velmo
