/*
 * Shows a motion-sensor exercise with its texts, camera and demonstration, and carries the
 * session's counts through unchanged. BeginShowView takes them from the arguments, and Counts
 * hands them on to the page that comes next, whether that is the one returned to or the exercise
 * itself, so a look at the explanation loses no progress.
 */
#include "training/interaction/interaction_express_view.h"

#include "character/camera/camera_manager.h"
#include "core/player_utility.h"
#include "core/sound/sounds.h"
#include "data/config/sport.h"
#include "data/config/texts.h"
#include "engine/input/input.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "training/explain/sport_texts.h"
#include "training/interaction/camera_mode.h"
#include "views/common/coach_choice.h"
#include "views/common/game_entry.h"
#include "views/view_manager.h"

namespace velmo {

using namespace GlobalDefine;

void InteractionExpressView::BeginShowView(const ViewArgs& args) {
  ViewBase::BeginShowView(args);
  coachId = kTrainMode.UsingCoachId();
  // A missing argument counts as 0 and doesn't keep the value of an earlier visit, as WorkoutPlace
  // may.
  const auto arg = [&](std::size_t place) { return place < args.size() ? args[place] : 0; };
  currentSportId = arg(0);
  currentFinishSportNum = arg(1);
  thisTrainTime = arg(2);
  lastView = static_cast<ViewType>(arg(3));
  const ConfigDataSport& sport = ConfigDataSport::Get(currentSportId);

  ApplyCameraMode();
  if (!sport.cameraData.empty()) CameraManager::instance()->Change(sport.cameraData[0]);

  RequireNamed<Label>(Object(), "SportNameLabel").SetText(sport.name);
  // The texts come in two languages; a setting that names neither leaves the labels as they were.
  if (const int language = PlayerUtility::GetInt(kLanguageKey, 0); language == 0 || language == 1)
    ShowSportTexts(Object(), sport);
  Object().Require("StartTrainBtn").SetActive(lastView != ViewType::InteractionTrainView);
  RequireNamed<ScrollView>(Object(), "SportExpressScrollView").ScrollToStart();

  m_demonstration.PlaySport(currentSportId);
  PlayCv(kKeyCv(coachId, "InteractionExpress"));
  // The mark goes once StartTrainBtn has been tapped, which stores 1 under this key.
  Object().Require("InterTrainRedMark").SetActive(PlayerUtility::GetInt(kIsNoInterTrain, 0) == 0);
}

void InteractionExpressView::HideView() {
  ViewBase::HideView();
  // The demonstration's timer runs on this page without end, so hiding the page has to stop it.
  StopAllRoutines();
}

void InteractionExpressView::BindUIEventListeners() {
  OnTap("ReturnBtn", [this] { ShowView(lastView, Counts()); });
  OnTap("HomeBtn", ViewCommonElement::GoHome);
  OnTap("StartTrainBtn", [this] {
    PlayerUtility::SetInt(kIsNoInterTrain, 1);
    ShowView(ViewType::InteractionTrainView, Counts());
  });
}

void InteractionExpressView::OnUpdate() {
  // WentDown answers to the press and not to the holding; otherwise a held key would flip the mode
  // at each update.
  if (Input().WentDown(Key::Enter)) FlipCameraMode();
}

}  // namespace velmo
