/*
 * The sliders are a fixed pool of rows, filled from the table for the body or the head. Moving one
 * writes into the live character's record and applies it at once; the record is stored only by the
 * save button. Whatever changes the character or its clothes ends in SliderInitData, which reads
 * the rows again from the character of that moment. In the mode for one go, the coach is fixed and
 * taps on other coaches are turned down.
 */
#include "views/make/make_view.h"

#include "character/assembly/character_manager.h"
#include "character/camera/camera_manager.h"
#include "character/shaping/character_message.h"
#include "core/global_define.h"
#include "core/player_utility.h"
#include "core/text/localization_mgr.h"
#include "data/config/coach.h"
#include "data/config/small_tables.h"
#include "data/player/possessions.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "views/common/toast.h"

namespace velmo {
namespace {

using namespace GlobalDefine;

// The size of the pool: rows of one type beyond this number would get no slider.
constexpr int kSliderCount = 42;
constexpr int kOnceCoachId = 7;

CharacterMessage& Shape() { return *CharacterManager::instance()->character->Get<CharacterMessage>(); }

// A reference into the live record, so assigning to it changes the shape's data; DataToInstant
// must follow for the change to take effect.
int& RecordedValue(const ConfigDataMake& row) {
  CharacterMessage::JsonData& record = Shape().jsondata;
  return (row.type == ConfigDataMake::kHead ? record.headData : record.bodyData)[row.paraName];
}

// `share` runs from 0 to 1.
void OnSliderChange(const ConfigDataMake& row, float share) {
  // The cast drops the fraction: with min 0 and max 10, a share of 0.75 gives 7.5 and stores 7.
  // With min 10 and max 90, a share of 0.25 stores 30.
  RecordedValue(row) =
      static_cast<int>(static_cast<float>(row.min) + share * static_cast<float>(row.max - row.min));
  Shape().DataToInstant();
}

Slider& SliderOf(const Card& card) { return RequireNamed<Slider>(card.Object(), "Slider"); }

}  // namespace

void MakeView::OnCreate() {
  WardrobeView::OnCreate();
  CreatMakeSlider();
}

void MakeView::BeginShowView(const ViewArgs& args) {
  WardrobeView::BeginShowView(args);
  // kWithoutLimit (99) turns the limit off and kOnce (1) turns it on. Without arguments the mode
  // of the last visit stays.
  if (!args.empty()) m_isMakeOnce = args.front() != kWithoutLimit;
  // The fixed coach is dressed in its worn clothes before the page browses to it, whichever coach
  // is in use.
  if (m_isMakeOnce) Dress(kOnceCoachId, WornClothes(kOnceCoachId));
  Browse(m_isMakeOnce ? kOnceCoachId : Mode().UsingCoachId());
  ShowMakeBody();
}

void MakeView::BindUIEventListeners() {
  WardrobeView::BindUIEventListeners();
  OnTap("MakeToggle1", [this] { ShowMakeBody(); });
  OnTap("MakeToggle2", [this] { ShowMakeFace(); });
  OnTap("UseDefaultBtn", [this] { UseShape(false); });
  OnTap("UseMakeBtn", [this] { UseShape(true); });
  OnTap("SaveBtn", [this] {
    SvaeMakeData();
    Toast(Localized("Shaping.Saved"));
  });
  for (const ShapeSlider& slider : m_sliders) {
    // The callbacks keep references to elements of m_sliders, so the vector must not grow or move
    // once they are bound. CreatMakeSlider fills it in OnCreate, ahead of the binding. The row is
    // looked up at each change, since the same slider serves different rows over time.
    SliderOf(slider.card).onChange = [&slider](float share) {
      if (slider.row) OnSliderChange(*slider.row, share);
    };
  }
}

void MakeView::UnbindUIEventListeners() {
  WardrobeView::UnbindUIEventListeners();
  for (const ShapeSlider& slider : m_sliders) SliderOf(slider.card).onChange = nullptr;
}

void MakeView::OnCoachToggleBtn(int coachId) {
  // Returns before the base class is called, so the coach on show stays.
  if (m_isMakeOnce) {
    m_coaches.CoachToggleListInitData();  // takes the mark back from the tapped toggle
    return Toast(Localized("Shaping.SponsorFirst"));
  }
  WardrobeView::OnCoachToggleBtn(coachId);
  SliderInitData(m_makeType);
}

void MakeView::OnClothesToggle(const ConfigDataClothes& clothes) {
  WardrobeView::OnClothesToggle(clothes);
  m_clothes.ClothesToggleInitData(Mode().SeeingCoachId());
  SliderInitData(m_makeType);
}

void MakeView::OnClothesStatetBtn() {
  WardrobeView::OnClothesStatetBtn();
  SliderInitData(m_makeType);
}

std::string MakeView::CoachFirstText() const { return Localized("Shaping.CoachFirst"); }

void MakeView::ShowMakeBody() {
  LookAtCoach();
  RequireNamed<Toggle>(Object(), "MakeToggle1").SetOn(true);
  SliderInitData(ConfigDataMake::kBody);
}

void MakeView::ShowMakeFace() {
  // Nearer than the page's view of the whole body: height 1.85, distance 1.5.
  CameraManager::instance()->Change(0, 1.85f, 0, 5, 180, 0, -1.5f);
  RequireNamed<Toggle>(Object(), "MakeToggle2").SetOn(true);
  SliderInitData(ConfigDataMake::kHead);
}

void MakeView::CreatMakeSlider() {
  const SceneObject& pattern = Object().Require("SliderRow");
  for (int i = 0; i < kSliderCount; ++i) m_sliders.push_back({Card::CopyOf(pattern)});
}

void MakeView::SliderInitData(int makeType) {
  m_makeType = makeType;
  // The type is read when the step runs, not when it is asked for, so several calls in one frame
  // all fill the rows for the last type.
  After(EndOfFrame(), [this] {
    const std::vector<const ConfigDataMake*>& rows = ConfigDataMake::type_Dic()[m_makeType];
    for (std::size_t i = 0; i < m_sliders.size(); ++i)
      Fill(m_sliders[i], i < rows.size() ? rows[i] : nullptr);
    RequireNamed<ScrollView>(Object(), "SliderUIScrollView").ScrollToStart();
  });
}

void MakeView::Fill(ShapeSlider& slider, const ConfigDataMake* row) {
  // Cleared first and set last, because setting the slider's value may call onChange. With no row
  // that call does nothing; with one it would write a rounded value back into the record.
  slider.row = nullptr;
  slider.card.Object().SetActive(row != nullptr);
  if (!row) return;
  slider.card.Write("ParaLabel",
                    LocalizationMgr::Instance().GetString("Make." + row->paraName).value_or(row->name));
  // The inverse of OnSliderChange: a recorded 30 between 10 and 90 puts the slider at 0.25. The
  // row's max must differ from its min.
  SliderOf(slider.card)
      .SetValue(static_cast<float>(RecordedValue(*row) - row->min) / static_cast<float>(row->max - row->min));
  slider.row = row;
}

void MakeView::SvaeMakeData() const {
  // The name is set just before saving, so the shape is filed under the coach's body with the
  // suffix for made shapes.
  Shape().characterName = ConfigDataCoach::Get(Mode().SeeingCoachId()).bodyData + kMakeSuffix;
  Shape().MakeSaveJson();
}

void MakeView::UseShape(bool made) {
  const ConfigDataCoach& coach = ConfigDataCoach::Get(Mode().SeeingCoachId());
  const ConfigDataClothes& worn = WornClothes(coach.id);
  // Remembered for each body, not for the page. The rebuild after it starts from the clothes worn,
  // and the sliders then follow the new character.
  PlayerUtility::SetInt(kUseDefaultOrMake(coach.bodyData), made ? 1 : 0);
  CharacterManager::instance()->GenerateCharacter(testMode ? worn.clothDataTest : worn.clothData,
                                                  coach.bodyData);
  SliderInitData(m_makeType);
}

}  // namespace velmo
