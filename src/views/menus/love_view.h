#pragma once

#include "views/menus/menu_page.h"

namespace velmo {

namespace UserCmd {
struct RetGetReward;
}

// Where diamonds are earned: rewarded adverts, up to a number a day, and redeem codes; and the ways to the
// makers and their sponsors.
class LoveView : public MenuPage {
 public:
  static constexpr int kAdsPerDay = 30;
  static constexpr int kAdReward = 20;  // diamonds

  LoveView() : MenuPage({0.25f, 1.75f, 0, 5, 170, 0, -2}, "Stand_17_00") {}

  // Asks the time service for today, again until it answers, and then reads today's count of adverts.
  void GetTime();
  // Copies the group number on a button's "GroupIdLabel".
  static void OnQQBtn(const SceneObject& button);

 private:
  void BeginShowView(const ViewArgs& args) override;
  void BindUIEventListeners() override;

  void RefreshAdFinishLabel();
  void OnAdBtn();
  void WatchAdSuccess();
  void OnRewardBtn();
  static void OnReward(const UserCmd::RetGetReward& reply);

  int m_todayWatchAdNumber = 0;
  bool m_gotTodayData = false;
  RoutineId m_timeRequest = RoutineId::None;
};

}  // namespace velmo
