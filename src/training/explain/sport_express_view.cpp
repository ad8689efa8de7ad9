/*
 * Turns the page arguments into an exercise through WorkoutPlace, and shows either that exercise
 * or a notice that there is none. The neighbours found on the way are kept in m_next and m_last. A
 * step button opens this same view again with the arguments for the neighbour, so a step runs
 * through BeginShowView like a first opening.
 */
#include "training/explain/sport_express_view.h"

#include "character/camera/camera_manager.h"
#include "core/animation/animator_extension.h"
#include "core/text/localization_mgr.h"
#include "data/config/sport.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "training/explain/sport_texts.h"
#include "views/common/game_entry.h"
#include "views/view_manager.h"

namespace velmo {

void SportExpressView::BeginShowView(const ViewArgs& args) {
  ViewBase::BeginShowView(args);
  // TakeArgs keeps the held value where an argument is missing, so without this reset the clock
  // and mode of an earlier visit would carry over.
  m_place.thisTrainTime = 0;
  m_place.isNewCourseMode = false;
  m_place.TakeArgs(args);
  const std::optional<int> sportId = m_place.SportId();
  sportId ? ShowSport(*sportId) : ShowNothing();
}

void SportExpressView::ShowSport(int sportId) {
  const ConfigDataSport& sport = ConfigDataSport::Get(sportId);
  m_next = ShowNeighbour("NextBtn", "NextLabel", m_place.Next());
  m_last = ShowNeighbour("LastBtn", "LastLabel", m_place.Last());

  CameraManager& camera = *CameraManager::instance();
  camera.OpenCloseAutoCamera(true);
  if (!sport.cameraData.empty()) camera.Change(sport.cameraData[0]);

  RequireNamed<Label>(Object(), "SportNameLabel").SetText(sport.name);
  ShowSportTexts(Object(), sport);
  RequireNamed<ScrollView>(Object(), "SportExpressScrollView").ScrollToStart();
  m_demonstration.PlaySport(sportId);
}

WorkoutPlace::Position SportExpressView::ShowNeighbour(const char* button, const char* label,
                                                       std::optional<Position> neighbour) {
  // At the end of the workout there is no neighbour, and the current place stands in. SportId has
  // already found an exercise there, so the lookup below stays within the lists.
  const Position shown = neighbour.value_or(m_place.current);
  Object().Require(button).SetActive(neighbour.has_value());
  RequireNamed<Label>(Object(), label)
      .SetText(ConfigDataSport::Get(m_place.SportLists[shown.stage][shown.index]).name);
  return shown;
}

// The page stays a way back to where it was opened from.
void SportExpressView::ShowNothing() {
  // PlaySport, which otherwise clears the callbacks, isn't reached on this path.
  AnimatorExtension::ClearAllCallBack();
  Object().Require("NextBtn").SetActive(false);
  Object().Require("LastBtn").SetActive(false);
  RequireNamed<Label>(Object(), "SportNameLabel").SetText(Localized("Express.Missing"));
  ClearSportTexts(Object());
}

void SportExpressView::HideView() {
  ViewBase::HideView();
  // The demonstration's camera timer is a routine of this page and has no end of its own.
  StopAllRoutines();
}

void SportExpressView::BindUIEventListeners() {
  OnTap("ReturnBtn", [this] { ShowView(m_place.lastView, m_place.ReturnArgs()); });
  OnTap("HomeBtn", ViewCommonElement::GoHome);
  // The place is read at the tap and not at binding, so one binding serves whichever exercise is
  // on show.
  OnTap("LastBtn", [this] { ShowView(ViewType::SportExpressView, m_place.ArgsAt(m_last)); });
  OnTap("NextBtn", [this] { ShowView(ViewType::SportExpressView, m_place.ArgsAt(m_next)); });
}

}  // namespace velmo
