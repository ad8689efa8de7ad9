#pragma once

#include <functional>
#include <string>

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
// application fills it before the fronts are made; until then each does nothing.
struct PlatformHooks {
  // In the place of the current page.
  std::function<void(ChannelPage)> ShowLoginPage = [](ChannelPage) {};
  // The player is in: the home page, or the graphics benchmark until it has run.
  std::function<void()> EnterGame = [] {};
  // Shows the dialog "update or quit" if the server demands a newer game, and says whether it did.
  std::function<bool()> OnCheckUpgradeVersion = [] { return false; };
  // Toasts: why the login server said no, why a registration failed, and that the role login failed.
  std::function<void(int state)> ShowLoginErrorCode = [](int) {};
  std::function<void(int state)> OnRegisterErrorCode = [](int) {};
  std::function<void()> LoginFail = [] {};
  // A row of the label-string table, in the toast.
  std::function<void(int labelId)> Toast = [](int) {};
  // The title page or a login page is showing.
  std::function<bool()> IsOnLoginPage = [] { return false; };
  std::function<void(const PlatformDialog&)> ShowDialog = [](const PlatformDialog&) {};
};

}  // namespace velmo
