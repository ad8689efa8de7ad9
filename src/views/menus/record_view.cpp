/*
 * Draws one month of stored training figures as 31 points joined by 30 lines. Opening the page or
 * stepping a month goes through ShowMonth, which sets m_month and hands over to ShowRecordData. A
 * tap on a chart toggle stores the choice and redraws the same month. ChosenChart reads that
 * choice back from the preferences, so the stored value, not a field, decides what is drawn.
 * Points and lines are made in OnCreate and afterwards just moved.
 */
#include "views/menus/record_view.h"

#include <algorithm>
#include <array>

#include "core/player_utility.h"
#include "data/config/texts.h"
#include "data/player/day_key.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/rect.h"
#include "views/common/network_time.h"

namespace velmo {
namespace {

using namespace GlobalDefine;

constexpr int kDays = 31;  // whatever the month
constexpr int kGridLines = 6;
// In the chart's own units.
constexpr float kDayWidth = 53.33f;
constexpr float kHeight = 798;
constexpr float kTodayMarkY = -103;

struct Chart {
  const char* toggle;
  int unitLabelId;
  std::string (*key)(std::string_view day);
  int storedPerUnit;
};

// By the stored "RecordType".
constexpr Chart kCharts[] = {
    {"RecordToggle1", 60, kKeyDataTrainTime, 60},
    {"RecordToggle2", 61, kKeyDataTrainNumber, 1},
    {"RecordToggle3", 62, kKeyDataTrainNumber, 1},
};

const Chart& ChosenChart() {
  // A negative stored value wraps to a huge size_t, so the one comparison below catches both ends
  // and falls back to the first chart.
  const std::size_t type = PlayerUtility::GetInt(kRecordTypePrefKey, 0);
  return kCharts[type < std::size(kCharts) ? type : 0];
}

int Today() { return std::atoi(ViewCommonElement::currentData().c_str()); }
// Counting months straight through lets a step of one cross a year: 20240315 gives 2024 * 12 + 2 =
// 24290, which / 12 and % 12 + 1 turn back into 2024 and 3.
int ThisMonth() { return Today() / 10000 * 12 + Today() / 100 % 100 - 1; }

std::array<int, kDays> DailyValues(const Chart& chart, int month) {
  std::array<int, kDays> values;
  for (int day = 1; day <= kDays; ++day) {
    const std::string key = chart.key(fmt::format("{}{:02}{:02}", month / 12, month % 12 + 1, day));
    // Integer division drops the rest: at 60 per unit, 150 stored reads as 2 and 59 as 0. Days
    // that a short month lacks read as the default 0.
    values[day - 1] = PlayerUtility::GetInt(key, 0) / chart.storedPerUnit;
  }
  return values;
}

std::vector<Handle<SceneObject>> Copies(const SceneObject& original, int count) {
  std::vector<Handle<SceneObject>> copies;
  for (int i = 0; i < count; ++i)
    copies.emplace_back(original.Instantiate(original.Parent()))->SetActive(true);
  return copies;
}

void DrawLine(SceneObject& line, Vec3 start, Vec3 end) {
  line.SetLocalPosition((start + end) * 0.5f);
  line.SetLocalRotation(FromToRotation(kRight, end - start));
  // Rounded up to a whole unit, so that two level neighbours 53.33 apart get a line of 54 and no
  // gap.
  line.Get<Rect>()->SetLength(kHorizontal, std::ceil(glm::distance(start, end)));
}

}  // namespace

void RecordView::OnCreate() {
  m_lines = Copies(Object().Require("Line"), kDays - 1);
  m_points = Copies(Object().Require("Point"), kDays);
}

// The month waits for the day key; until it is drawn, the chart gives way to the loading label.
void RecordView::BeginShowView(const ViewArgs& args) {
  MenuPage::BeginShowView(args);
  ShowLoading(true);
  for (const Chart& chart : kCharts) RequireNamed<Toggle>(Object(), chart.toggle).SetOn(false);
  RecordInitData();
}

void RecordView::ShowLoading(bool loading) {
  Object().Require("DataLine").SetActive(!loading);
  Object().Require("LoadingRecordLabel").SetActive(loading);
}

void RecordView::BindUIEventListeners() {
  MenuPage::BindUIEventListeners();
  OnTap("LastMonthBtn", [this] { ShowMonth(m_month - 1); });
  OnTap("NextMonthBtn", [this] { ShowMonth(m_month + 1); });
  for (int type = 0; type < std::ssize(kCharts); ++type) {
    OnTap(kCharts[type].toggle, [this, type] {
      PlayerUtility::SetInt(kRecordTypePrefKey, type);
      ShowRecordData();
    });
  }
}

void RecordView::GetTime() {
  StopRoutine(m_timeRequest);
  m_timeRequest =
      StartRoutine(ViewCommonElement::GetTime([this] { RecordInitData(); }, [this] { GetTime(); }));
}

void RecordView::RecordInitData() {
  ShowLoading(false);
  ShowMonth(ThisMonth());
}

void RecordView::ShowMonth(int month) {
  m_month = month;
  RequireNamed<Label>(Object(), "DataLabel").SetText(fmt::format("{}-{:02}", month / 12, month % 12 + 1));
  SceneObject& todayMark = Object().Require("TodayMark");
  todayMark.SetActive(month == ThisMonth());
  todayMark.SetLocalPosition({Today() % 100 * kDayWidth, kTodayMarkY, 0});
  ShowRecordData();
}

void RecordView::ShowRecordData() {
  const Chart& chart = ChosenChart();
  RequireNamed<Toggle>(Object(), chart.toggle).SetOn(true);
  RequireNamed<Label>(Object(), "UnitLabel").SetText(LanguageStr(chart.unitLabelId));

  const std::array<int, kDays> values = DailyValues(chart, m_month);
  // The highest value over six, rounded up: 37 gives a step of 7 and a top line of 42, while 36
  // gives 6 and exactly 36. A month of zeros counts as 1, so the step is never 0 in the division
  // below.
  const long step = (std::max(std::ranges::max(values), 1) - 1) / kGridLines + 1;
  for (int line = 1; line <= kGridLines; ++line) {
    RequireNamed<Label>(Object(), fmt::format("Number{}Label", line)).SetText(std::to_string(line * step));
  }
  for (int i = 0; i < kDays; ++i) {
    m_points[i]->SetLocalPosition({(i + 1) * kDayWidth, values[i] * kHeight / (step * kGridLines), 0});
    // Both ends must be in place first, so line i - 1 is drawn right after point i has moved.
    if (i > 0) DrawLine(*m_lines[i - 1], m_points[i - 1]->LocalPosition(), m_points[i]->LocalPosition());
  }
}

}  // namespace velmo
