#pragma once

#include <string>

#include "core/hook.h"

namespace velmo {

// The login pages of the three channels.
enum class ChannelPage { Account, TapTap, XiaoMi };

// A confirm dialog asked for by the platform layer. Its actions are the dialog's action names.
struct PlatformDialog {
  std::string title;
  std::string content;
  std::string confirmLabel;
  std::string cancelLabel;
  std::string confirmAction;
  std::string cancelAction;  // without one, cancelling closes the dialog
  // In the place of the current page, with nothing to go back to and no return button; else over the page.
  bool alone = false;
};

// A service: what the login controls, the anti-addiction rules and the advert stand-in need of the pages. The
// application fills every hook before the fronts are made.
struct PlatformHooks : HookSet {
  // In the place of the current page.
  Hook<void(ChannelPage)> ShowLoginPage{this, "PlatformHooks.ShowLoginPage"};
  // The player is in: the home page, or the graphics benchmark until it has run.
  Hook<void()> EnterGame{this, "PlatformHooks.EnterGame"};
  // Shows the dialog "update or quit" if the server demands a newer game, and says whether it did.
  Hook<bool()> OnCheckUpgradeVersion{this, "PlatformHooks.OnCheckUpgradeVersion"};
  // Toasts: why the login server said no, why a registration failed, and that the role login failed.
  Hook<void(int state)> ShowLoginErrorCode{this, "PlatformHooks.ShowLoginErrorCode"};
  Hook<void(int state)> OnRegisterErrorCode{this, "PlatformHooks.OnRegisterErrorCode"};
  Hook<void()> LoginFail{this, "PlatformHooks.LoginFail"};
  // A row of the label-string table, in the toast.
  Hook<void(int labelId)> Toast{this, "PlatformHooks.Toast"};
  // The title page or a login page is showing.
  Hook<bool()> IsOnLoginPage{this, "PlatformHooks.IsOnLoginPage"};
  Hook<void(const PlatformDialog&)> ShowDialog{this, "PlatformHooks.ShowDialog"};
};

}  // namespace velmo
