#pragma once

#include "views/menus/menu_page.h"

namespace velmo {

// The twelve settings, each stored and applied as soon as it is tapped, and the account's buttons.
class SetView : public MenuPage {
 public:
  SetView() : MenuPage({0.75f, 1.65f, 0, 15, 165, 0, -2.66f}, "Set") {}

  // Forgets the login and the session, and opens the channel's login page.
  static void QuitAcountSucess();
  static void QuitAcountFail();

 private:
  void BeginShowView(const ViewArgs& args) override;
  void BindUIEventListeners() override;
};

}  // namespace velmo
