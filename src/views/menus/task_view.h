#pragma once

#include "views/menus/menu_page.h"
#include "views/pickers/card.h"

namespace velmo {

class TipsView;

// The day's tasks: claimable ones first, then open ones, then those claimed. Claiming pays the task's
// diamonds, and a rewarded advert doubles them by a flat bonus.
class TaskView : public MenuPage {
 public:
  static constexpr int kAdBonus = 20;  // diamonds

  TaskView() : MenuPage({-0.75f, 1.65f, 0, 5, 200, 0, -2.66f}, "Task") {}

  // The claim dialog's "DoubleTaskReward": a rewarded advert, and then "WatchAdSuccess".
  static void DoubleTaskReward(TipsView& dialog);
  static void WatchAdSuccess(TipsView& dialog);

  // Asks the time service for today, again until it answers, and then lays the rows out.
  void GetTime();

 private:
  struct TaskBar {
    Card card;
    int taskId = 0;
  };

  void OnCreate() override;
  void BeginShowView(const ViewArgs& args) override;
  void BindUIEventListeners() override;

  void CreatTaskBar();
  void TaskBarListInitData();
  void TaskBarInitData(TaskBar& bar, int id, int state);
  void OnGoBtn(int taskId);
  void OnGetBtn(int taskId);

  std::vector<TaskBar> m_bars;
  RoutineId m_timeRequest = RoutineId::None;
};

}  // namespace velmo
