#pragma once

#include "views/menus/menu_page.h"

namespace velmo {

// A month of the player's training as a line chart, with a point for each day.
class RecordView : public MenuPage {
 public:
  RecordView() : MenuPage({-0.75f, 1.65f, 0, 5, 200, 0, -2.66f}, "Stand_12_00") {}

  // Asks the time service for today, again until it answers, and then shows its month.
  void GetTime();

 private:
  void OnCreate() override;
  void BeginShowView(const ViewArgs& args) override;
  void BindUIEventListeners() override;

  void ShowLoading(bool loading);
  void RecordInitData();
  void ShowMonth(int month);
  void ShowRecordData();

  int m_month = 0;  // counted from January of the year 0
  std::vector<Handle<SceneObject>> m_points;
  std::vector<Handle<SceneObject>> m_lines;
  RoutineId m_timeRequest = RoutineId::None;
};

}  // namespace velmo
