/*
 * Ties the coach list, the costume list and the coach on the turntable together. Picking a coach
 * dresses them in their worn costume and refills the costume list; picking a costume dresses the
 * browsed coach and then either stores it as worn or offers it. The browsed coach is shared
 * through the mode's stored key, which the costume handlers read.
 */
#include "views/pickers/wardrobe_view.h"

#include "core/player_utility.h"
#include "data/player/possessions.h"
#include "engine/ui/icon.h"
#include "views/common/game_entry.h"
#include "views/common/toast.h"
#include "views/pickers/offers.h"

namespace velmo {

void WardrobeView::OnCreate() {
  // Both pools have to be filled before the listeners are bound, since OnLoveBtn reaches only the
  // toggles it finds.
  m_coaches.CreatCoachToggle();
  m_clothes.CreatClothesToggle();
}

void WardrobeView::BindUIEventListeners() {
  OnTap("ReturnBtn", ViewCommonElement::GoHome);
  OnTap("ClothesStatetBtn", [this] { OnClothesStatetBtn(); });
  // Not every page's layout has this button.
  if (Object().Find("UpDownBtn")) OnTap("UpDownBtn", [this] { OnUpDownBtn(); });
  m_coaches.OnPick([this](int id) { OnCoachToggleBtn(id); });
  m_clothes.OnPick([this](int id) { OnClothesToggle(ConfigDataClothes::Get(id)); });
  m_clothes.OnLoveBtn([](int id) { ShowSponsors(ConfigDataClothes::Get(id)); });
}

void WardrobeView::Browse(int coachId) {
  // Stored before the refill, because the coach picker marks whoever the mode says is being seen.
  PlayerUtility::SetInt(Mode().seeingKey, coachId);
  m_coaches.CoachToggleListInitData();
  m_coaches.GotoUIScroll(coachId);
  m_clothes.ClothesToggleInitData(coachId);
}

void WardrobeView::OnCoachToggleBtn(int coachId) {
  Dress(coachId, WornClothes(coachId), m_wardrobe.testFiles);
  m_clothes.ClothesToggleInitData(coachId);
  PlayerUtility::SetInt(Mode().seeingKey, coachId);
}

void WardrobeView::OnClothesToggle(const ConfigDataClothes& clothes) {
  const int coachId = Mode().SeeingCoachId();
  Dress(coachId, clothes, m_wardrobe.testFiles);
  // A locked costume stays on the coach in the scene but is not stored, so the worn costume
  // remains the earlier one.
  if (IsClothesLocked(clothes.id)) {
    OfferClothes(coachId, clothes);
  } else {
    PlayerUtility::SetInt(GlobalDefine::kKeyCoachUsingClothesId(coachId), clothes.id);
  }
  m_coaches.CoachToggleListInitData();  // a portrait shows the costume worn
}

void WardrobeView::OfferClothes(int coachId, const ConfigDataClothes& clothes) const {
  // Costumes got in another way are tried on without any offer.
  if (clothes.getMode != ConfigDataClothes::kGetByDiamonds) return;
  // A costume is not offered before its coach is unlocked; a toast says so instead.
  if (IsCoachLocked(coachId)) return Toast(CoachFirstText());
  ShowViewToBuyClothes(clothes, m_wardrobe.buyClothesAction);
}

std::string WardrobeView::CoachFirstText() const { return GlobalDefine::LanguageStr(84); }

void WardrobeView::OnClothesStatetBtn() { m_clothes.ChangeClothesState(Mode().SeeingCoachId()); }

void WardrobeView::OnUpDownBtn() const {
  constexpr Vec3 kOffScreen{0, -380, 0};
  SceneObject& holder = Object().Require("ClothesPosHolder");
  // From y 0 the panel drops to -380 and the icon becomes "expand_less"; from -380 it returns to 0
  // and the icon becomes "expand_more".
  const bool rises = holder.LocalPosition().y != 0;
  holder.SetLocalPosition(rises ? Vec3(0) : kOffScreen);
  Object().Require("ClothesClearance").SetActive(rises);
  RequireNamed<Icon>(Object(), "UpDownIcon").SetName(rises ? "expand_more" : "expand_less");
}

}  // namespace velmo
