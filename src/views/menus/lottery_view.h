#pragma once

#include "views/menus/menu_page.h"
#include "views/pickers/coach_picker.h"

namespace velmo {

class TipsView;

// The résumé draw: each draw costs diamonds and shows the next piece of a locked coach's résumé on the big
// card. A coach whose résumé is complete is unlocked, and never drawn again.
class LotteryView : public MenuPage {
 public:
  static constexpr int kPrice = 100;  // diamonds

  LotteryView();

  static bool ExistLocked();
  // The first draw on a device gives coach 2 while it is locked; every other draw is even among the locked.
  static int RandomLottery();
  void LotteryOnce();
  // The dialog's "LotteryOnce": draws and pays, or sends a player who is short of diamonds to the sponsors.
  static void LotteryOnce(TipsView& dialog);

 private:
  void OnCreate() override;
  void BeginShowView(const ViewArgs& args) override;
  void BindUIEventListeners() override;

  void OnLotteryBtn();
  void ResetBigCard();

  CoachPicker m_coaches;
};

}  // namespace velmo
