#pragma once

#include "online/platform/login_info.h"
#include "views/view_base.h"

namespace velmo {

// The base of the pages from which the player logs in: they look at the title's backdrop, and hand a login
// over to the login front, without their buttons until it answers.
class LoginPage : public ViewBase {
 protected:
  void BeginShowView(const ViewArgs& args) override;

  void HandOver(LoginInfo info);
  // Of the given type, with the saved name and password.
  static LoginInfo SavedLoginInfo(int type);

 private:
  // A request gives the buttons back when it ends; a login that fails or is cancelled before it sends one
  // gives them back here.
  void OnLoginCallback(int code);
};

// A login page that asks for consent to the privacy policy and the user agreement: its toggle "tg_agree"
// keeps "PrivateAgree", and its label "lb_xy" links to the two texts ("ys" and "yh"), which may change it.
class ConsentPage : public LoginPage {
 protected:
  void OnCreate() override;
  void BeginShowView(const ViewArgs& args) override;
  void BindUIEventListeners() override;

  // False, with a toast, until the player has agreed.
  static bool CheckAgreeKey();

 private:
  void OnAgreeLabelBtn();
};

}  // namespace velmo
