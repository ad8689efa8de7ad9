#pragma once

#include "views/login/login_page.h"

namespace velmo {

// The form for the game's own accounts: registers a name and a password at the login server, or logs in with
// them through the login front.
class LoginView : public ConsentPage {
 public:
  static void RegisterSuccess();
  // When the name is taken.
  static void UserNameRepeat();

 private:
  void BeginShowView(const ViewArgs& args) override;
  void BindUIEventListeners() override;

  void OnRegisterBtn();
  void OnLoginBtn();
  void OnHideOrShowBtn();
};

}  // namespace velmo
