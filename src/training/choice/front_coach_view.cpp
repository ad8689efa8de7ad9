/*
 * Sets up the shared coach page for the front mode, with a confirm button that saves the choice
 * before the player data, then goes home.
 */
#include "training/choice/front_coach_view.h"

#include "data/player/player_data_manager.h"
#include "views/common/game_entry.h"

namespace velmo {

FrontCoachView::FrontCoachView()
    : CoachChoiceView({kFrontMode, Roster::All, "FrontModeBuyClothes"}, {SoldAs::Course, "BuyFrontCoach"}) {
  // The base class has already built the button with its default names, and this page calls its
  // pair differently.
  m_confirm = ConfirmButton(this, "ReplaceBtn", "ReplaceNoBtn");
}

void FrontCoachView::BindUIEventListeners() {
  CoachChoiceView::BindUIEventListeners();
  OnTap("ReplaceNoBtn", [] {});
  OnTap("ReplaceBtn", [] {
    ViewCommonElement::SaveFrontCoachId();
    PlayerDataManager::Instance().SaveToSever();
    ViewCommonElement::GoHome();
  });
}

void FrontCoachView::OnClothesToggle(const ConfigDataClothes& clothes) {
  CoachChoiceView::OnClothesToggle(clothes);
  m_clothes.ClothesToggleInitData(Mode().SeeingCoachId());
}

}  // namespace velmo
