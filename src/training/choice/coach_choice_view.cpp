/*
 * Keeps the confirm button in step with the coach and costume on show. Opening the page and
 * tapping a coach both lead to PutOnShow, which lets the derived page react through Present and
 * then sets the button; picking a costume sets just the button. Each override runs the
 * WardrobeView version first.
 */
#include "training/choice/coach_choice_view.h"

#include "character/assembly/character_manager.h"
#include "core/sound/sounds.h"
#include "data/config/coach.h"
#include "data/config/texts.h"
#include "data/player/possessions.h"

namespace velmo {

using ViewCommonElement::IsAllNoLocked;

void CoachChoiceView::BeginShowView(const ViewArgs& args) {
  WardrobeView::BeginShowView(args);
  const ConfigDataCoach& coach = ConfigDataCoach::Get(Mode().UsingCoachId());
  Browse(coach.id);
  PutOnShow(coach);
}

void CoachChoiceView::OnCoachToggleBtn(int coachId) {
  WardrobeView::OnCoachToggleBtn(coachId);
  const ConfigDataCoach& coach = ConfigDataCoach::Get(coachId);
  PutOnShow(coach);
  // The locked coach is already on show when the offer appears. Coaches who are not got by
  // diamonds bring up no offer.
  if (IsCoachLocked(coachId) && coach.getMode == ConfigDataCoach::kGetByDiamonds) {
    ShowViewToBuyCoach(coach, m_sale.soldAs, m_sale.action);
  }
}

void CoachChoiceView::OnClothesToggle(const ConfigDataClothes& clothes) {
  WardrobeView::OnClothesToggle(clothes);
  m_confirm.Offer(IsAllNoLocked(Mode().SeeingCoachId(), clothes.id));
}

void CoachChoiceView::PutOnShow(const ConfigDataCoach& coach) {
  Present(coach);
  m_confirm.Offer(IsAllNoLocked(coach.id, WornClothes(coach.id).id));
}

void CoachChoiceView::Greet(const ConfigDataCoach& coach) {
  CharacterManager::instance()->PlayIdleAnimator(WornClothes(coach.id).standClip);
  PlayCv(GlobalDefine::kKeyCv(coach.id, "SwitchCoach"));
}

}  // namespace velmo
