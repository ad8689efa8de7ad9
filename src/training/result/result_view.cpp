/*
 * Closes a workout in either mode: it picks the coach or the course, adds one to that one's finish
 * counter, and turns the stored seconds into gold. Each showing counts a finish and pays again, so
 * the page should open once for each workout ended.
 */
#include "training/result/result_view.h"

#include <cmath>

#include "character/assembly/character_manager.h"
#include "character/camera/camera_manager.h"
#include "core/player_utility.h"
#include "core/sound/sounds.h"
#include "core/utility/lorvan_utility.h"
#include "data/config/coach.h"
#include "data/config/course.h"
#include "data/config/texts.h"
#include "data/player/possessions.h"
#include "engine/ui/label.h"
#include "views/common/coach_choice.h"
#include "views/common/currency.h"
#include "views/view_manager.h"

namespace velmo {

using namespace GlobalDefine;

void ResultView::BeginShowView(const ViewArgs& args) {
  ViewBase::BeginShowView(args);
  PlayMusic(kFrontBgm);

  isNewVersion = !args.empty() && args[0] != 0;
  // Coach and course are both read through Workout, so everything after the branches is shared.
  // The finish key is chosen with it, which keeps a separate count for each course and each coach.
  const Workout* workout = nullptr;
  std::string finishKey;
  if (isNewVersion) {
    coachId = kNewTrainMode.UsingCoachId();
    courseId = args.size() > 1 ? args[1] : 0;
    const ConfigDataCourse& course = ConfigDataCourse::Get(courseId);
    CourseNameLabel->SetText(course.name);
    finishKey = kKeyNewCourseFinishNumber(courseId);
    workout = &course;
  } else {
    coachId = kTrainMode.UsingCoachId();
    const ConfigDataCoach& coach = ConfigDataCoach::Get(coachId);
    CourseNameLabel->SetText(coach.courseName);
    finishKey = kKeyCourseFinishNumber(coachId);
    workout = &coach;
  }

  const int finishes = PlayerUtility::GetInt(finishKey, 0) + 1;
  PlayerUtility::SetInt(finishKey, finishes);
  NumberLabel->SetText(std::to_string(finishes));

  const int seconds = PlayerUtility::GetInt(kKeyThisTrainTime, 0);
  TimeLabel->SetText(LorvanUtility::IntToTimeStr(seconds));
  EnergyLabel->SetText(LanguageStr(34));

  // A workout that was left early comes without the third argument, which reads as not run to the
  // end.
  const bool ranToEnd = args.size() > 2 && args[2] != 0;
  const auto gold =
      static_cast<int>(workout->TrainedShare(seconds, ranToEnd) * static_cast<float>(workout->award));
  ResultGoldLabel->SetText(std::to_string(gold));
  // CastGold takes a cost, so the negative amount adds gold.
  ViewCommonElement::CastGold(-gold);

  CharacterManager::instance()->PlayIdleAnimator(WornClothes(coachId).standClip);
  CameraManager::instance()->Change(-0.4f, 1.75f, 0, 5, 200, 0, -2);
}

void ResultView::BindUIEventListeners() {
  OnTap("HomeBtn", [] {
    CharacterManager::instance()->GenerateFrontCoach();
    ShowView(ViewType::MainView);
  });
}

}  // namespace velmo
