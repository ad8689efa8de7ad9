/*
 * Lets the player look through the courses for the coach's sex and start one. Opening the page
 * finds the remembered course, and tapping another remembers that one; both then go through
 * PutOnShow, which fills the panel and sets the start button. PutOnShow also stores the course
 * under a shared key, and the handlers for starting and for opening an exercise read it from there
 * when tapped.
 */
#include "training/choice/select_course_view.h"

#include "character/assembly/character_manager.h"
#include "core/player_utility.h"
#include "data/config/coach.h"
#include "data/config/course.h"
#include "data/player/player_data_manager.h"
#include "data/player/possessions.h"
#include "views/common/coach_choice.h"
#include "views/common/game_entry.h"
#include "views/pickers/offers.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

using namespace GlobalDefine;

constexpr int kThisPage = static_cast<int>(ViewType::SelectCourseView);

const ConfigDataCoach& Coach() { return ConfigDataCoach::Get(kNewTrainMode.UsingCoachId()); }
int SeeingCourseId() { return PlayerUtility::GetInt(kKeySelectCourseModeSeeingCourseId); }

// The course last seen is remembered apart for women and for men, whose courses differ.
struct Memory {
  const char* key;
  // The order, not the id, of the course to open with when nothing is remembered yet.
  int firstOrder;
};

// At first, women open at the course of order 1 and men at that of order 5. Any other value falls
// back to the shared key that PutOnShow writes.
Memory MemoryFor(int sex) {
  if (sex == kSexFemale) return {kKeySelectCourseModeSeeingFeMaleCourseId, 1};
  if (sex == kSexMale) return {kKeySelectCourseModeSeeingMaleCourseId, 5};
  return {kKeySelectCourseModeSeeingCourseId, 1};
}

const ConfigDataCourse& RememberedCourse(int sex) {
  const Memory memory = MemoryFor(sex);
  const int id = PlayerUtility::GetInt(memory.key, ConfigDataCourse::order_Dic()[memory.firstOrder].id);
  const ConfigDataCourse* const course = ConfigDataCourse::Find(id);
  // A remembered id may be missing from the table. The first course listed for that sex then
  // stands in, so that list must not be empty.
  return course ? *course : *CoursePicker::Listed(sex).at(0);
}

void OnStartTrainBtn() {
  // Takes the red mark off this page and SelectCoachView the next time either opens.
  PlayerUtility::SetInt(kIsNoCorseNewTrain, 1);
  ViewCommonElement::SaveNewTrainCoachId();
  ShowView(ViewType::StartTrainView, {SeeingCourseId()});
}

}  // namespace

// Has to run before the listeners are bound and the page is shown, as both reach for the exercise
// buttons made here.
void SelectCourseView::OnCreate() {
  m_courses.CreatCourseToggle();
  m_course.CreatSportBtn();
}

void SelectCourseView::BeginShowView(const ViewArgs& args) {
  TurntableView::BeginShowView(args);
  const ConfigDataCoach& coach = Coach();
  const ConfigDataCourse& course = RememberedCourse(coach.sex);
  // The course goes by the coach's sex, so coming back with a coach of the other sex opens that
  // sex's own remembered course.
  m_courses.CourseToggleListInitData(coach.sex, course.id);
  m_courses.GotoUIScroll(course.id);
  PutOnShow(course);
  Object().Require("CorseTrainRedMark").SetActive(PlayerUtility::GetInt(kIsNoCorseNewTrain, 0) == 0);
  CharacterManager::instance()->PlayIdleAnimator(WornClothes(coach.id).standClip);
}

void SelectCourseView::BindUIEventListeners() {
  OnTap("ReturnBtn", [] { ShowView(ViewType::SelectCoachView); });
  OnTap("HomeBtn", [] {
    ViewCommonElement::GoHome();
    PlayerDataManager::Instance().SaveToSever();
  });
  OnTap("StartTrainBtn", OnStartTrainBtn);
  m_courses.OnPick([this](int id) { OnCourseToggleBtn(ConfigDataCourse::Get(id)); });
  m_course.OnSportBtn([](int stage, int position) {
    // The course id is read at the tap, so one binding serves whichever course is on show.
    ShowView(ViewType::SportExpressView, {stage, SeeingCourseId(), position, kThisPage, 0, true});
  });
  m_course.OnInteractionBtn([](int sportId) {
    ShowView(ViewType::InteractionExpressView, {sportId, 0, 0, kThisPage});
  });
}

void SelectCourseView::OnCourseToggleBtn(const ConfigDataCourse& course) {
  // Stored for a locked course as well, so the page opens at it next time even if it was not
  // bought.
  PlayerUtility::SetInt(MemoryFor(Coach().sex).key, course.id);
  PutOnShow(course);
  // Comes after PutOnShow, so the offer appears with the course already on the page and its start
  // button withheld.
  if (IsCourseLocked(course.id)) ShowViewToBuyCourse(course);
}

void SelectCourseView::PutOnShow(const ConfigDataCourse& course) {
  PlayerUtility::SetInt(kKeySelectCourseModeSeeingCourseId, course.id);
  m_course.SportBtnInitData(course.name, course, "Texture/Sport/");
  m_start.Offer(!IsCourseLocked(course.id));
}

}  // namespace velmo
