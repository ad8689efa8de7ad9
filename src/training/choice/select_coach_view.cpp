/*
 * Sets up the shared coach page for course mode. Its start button saves the coach before it shows
 * the course page, which looks up the coach in use as it opens.
 */
#include "training/choice/select_coach_view.h"

#include "core/player_utility.h"
#include "views/view_manager.h"

namespace velmo {

SelectCoachView::SelectCoachView()
    : CoachChoiceView({kNewTrainMode, Roster::CourseMode, "NewTrainModeBuyClothes"},
                      {SoldAs::Person, "BuyNewTrainCoach"}) {}

void SelectCoachView::BeginShowView(const ViewArgs& args) {
  CoachChoiceView::BeginShowView(args);
  // The mark shows until a training is started from the course page, which sets this flag to 1.
  Object()
      .Require("CorseTrainRedMark")
      .SetActive(PlayerUtility::GetInt(GlobalDefine::kIsNoCorseNewTrain, 0) == 0);
}

void SelectCoachView::BindUIEventListeners() {
  CoachChoiceView::BindUIEventListeners();
  OnTap("StartTrainBtn", [] {
    ViewCommonElement::SaveNewTrainCoachId();
    ShowView(ViewType::SelectCourseView);
  });
}

void SelectCoachView::OnClothesToggle(const ConfigDataClothes& clothes) {
  CoachChoiceView::OnClothesToggle(clothes);
  m_clothes.RefreshClothesState(clothes);
}

}  // namespace velmo
