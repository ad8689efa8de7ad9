/*
 * Puts a course panel on the coach choice page and leads from it into the workout, an exercise's
 * explanation or a motion-sensor exercise. The CoachChoiceView version of a page step runs first,
 * and the panel follows; Present refills the panel for the coach on show. The three exits bound
 * here go through GoOnTo, which saves the coach before the next page opens.
 */
#include "training/choice/train_ready_view.h"

#include "core/global_define.h"
#include "core/player_utility.h"
#include "data/config/coach.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

using namespace GlobalDefine;

constexpr int kThisPage = static_cast<int>(ViewType::TrainReadyView);

// The pages that follow know only the coach in use.
void GoOnTo(ViewType page, const ViewArgs& args = {}) {
  ViewCommonElement::SaveTrainCoachId();
  ShowView(page, args);
}

}  // namespace

TrainReadyView::TrainReadyView()
    : CoachChoiceView({kTrainMode, Roster::CoachMode, "TrainModeBuyClothes", testMode},
                      {SoldAs::Course, "BuyTrainCoach"}) {}

void TrainReadyView::OnCreate() {
  CoachChoiceView::OnCreate();
  m_course.CreatSportBtn();
}

void TrainReadyView::BeginShowView(const ViewArgs& args) {
  CoachChoiceView::BeginShowView(args);
  // A missing key reads as 0, so the mark stays until the first tap on StartTrainBtn stores 1.
  Object().Require("CorseTrainRedMark").SetActive(PlayerUtility::GetInt(kIsNoCorseTrain, 0) == 0);
}

void TrainReadyView::BindUIEventListeners() {
  CoachChoiceView::BindUIEventListeners();
  OnTap("StartTrainBtn", [] {
    PlayerUtility::SetInt(kIsNoCorseTrain, 1);
    GoOnTo(ViewType::StartTrainView);
  });
  m_course.OnSportBtn([](int stage, int position) {
    GoOnTo(ViewType::SportExpressView, {stage, kTrainMode.SeeingCoachId(), position, kThisPage});
  });
  m_course.OnInteractionBtn([](int sportId) {
    // The zeros are the repetitions done and the seconds trained, since nothing has been trained
    // yet.
    GoOnTo(ViewType::InteractionExpressView, {sportId, 0, 0, kThisPage});
  });
}

void TrainReadyView::Present(const ConfigDataCoach& coach) {
  Greet(coach);
  m_course.SportBtnInitData(coach.courseName, coach, CoachPictureFolder(coach.id));
}

}  // namespace velmo
