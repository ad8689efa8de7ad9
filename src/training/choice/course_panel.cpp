/*
 * Builds the panel's widgets once and refills them for each workout. CreatSportBtn copies a header
 * and a fixed number of buttons for every stage, and SportBtnInitData fills as many as there are
 * exercises and hides the rest. Tap handlers are tied to a stage and position, not to an exercise,
 * so they survive a refill, but the buttons have to exist before handlers are bound.
 */
#include "training/choice/course_panel.h"

#include "core/player_utility.h"
#include "data/config/sport.h"
#include "engine/ui/controls/scroll_view.h"
#include "views/common/toast.h"

namespace velmo {
namespace {

using namespace GlobalDefine;

// The stage headings are consecutive texts: stage 0 takes 65, stage 1 takes 66.
constexpr int kFirstStageText = 65;

void Fill(const Card& button, const ConfigDataSport& sport, const std::string& pictureFolder) {
  button.Write("SportNameLabel", sport.name);
  button.Write("StateLabel", std::to_string(sport.targetValue) + LanguageStr(sport.IsCounted() ? 68 : 69));
  button.IllustrateSmall("CoachPhoto", pictureFolder + sport.sportPhoto);
  // A flag that was never stored reads as 0, so the mark shows until something sets it.
  button.Show("InterTrainRedMark", PlayerUtility::GetInt(kIsNoInterTrain, 0) == 0);
  button.Show("InteractionBtn", sport.isInteraction == 1);
}

}  // namespace

void CoursePanel::CreatSportBtn() {
  const SceneObject& header = m_page->Object().Require("SportTypeBgPrefab");
  const SceneObject& button = m_page->Object().Require("SportBtnPrefab");
  for (int index = 0; index < Workout::kStageCount; ++index) {
    Stage& stage = m_stages.emplace_back(Stage{Card::CopyOf(header)});
    for (int i = 0; i < m_style.buttonsInStage; ++i) stage.buttons.push_back(Card::CopyOf(button));
  }
}

void CoursePanel::SportBtnInitData(const std::string& name, const Workout& workout,
                                   const std::string& pictureFolder) {
  const Card panel(m_page->Object().Require("CoursePanel"));
  panel.Write(m_style.nameLabel, name);
  panel.Write("SportNumberLabel", LanguageStr(63) + " " + workout.sportNumber);
  panel.Write("FrequencyLabel", LanguageStr(64) + m_style.beforeFrequency + workout.frequency);

  const auto lists = workout.SportLists();
  for (int index = 0; index < Workout::kStageCount; ++index) {
    Stage& stage = m_stages[index];
    // Kept so that OnInteractionBtn can turn a position into an exercise at the moment of the tap.
    stage.sportIds = lists[index];
    stage.header.Write("SportTypeLabel",
                       LanguageStr(kFirstStageText + index) + " " + std::to_string(stage.sportIds.size()));
    for (std::size_t i = 0; i < stage.buttons.size(); ++i) {
      // With 8 buttons and 5 exercises, buttons 0 to 4 are filled and 5 to 7 hidden. Hidden ones
      // keep their old contents until they are used again.
      const bool used = i < stage.sportIds.size();
      stage.buttons[i].Object().SetActive(used);
      if (used) Fill(stage.buttons[i], ConfigDataSport::Get(stage.sportIds[i]), pictureFolder);
    }
  }
  // Otherwise a new workout would open wherever the last one had been scrolled to.
  RequireNamed<ScrollView>(panel.Object(), m_style.scrollView).ScrollToStart();
}

void CoursePanel::OnSportBtn(const std::function<void(int, int)>& handler) const {
  Bind("SportBtn", handler);
}

void CoursePanel::OnInteractionBtn(const std::function<void(int)>& handler) const {
  Bind("InteractionBtn",
       [this, handler](int stage, int position) { handler(m_stages[stage].sportIds.at(position)); });
}

void CoursePanel::Bind(std::string_view part, const std::function<void(int, int)>& handler) const {
  for (int stage = 0; stage < Workout::kStageCount; ++stage) {
    for (int position = 0; position < m_style.buttonsInStage; ++position) {
      // The start button is asked at each tap, so locking or unlocking needs no new binding. The
      // handler holds `this`, so the panel must stay at its address for as long as the page can be
      // tapped.
      m_page->OnTap(
          RequireNamed<Control>(m_stages[stage].buttons[position].Object(), part),
          [this, handler, stage, position] { m_start.IsOffered() ? handler(stage, position) : Toast(75); });
    }
  }
}

}  // namespace velmo
