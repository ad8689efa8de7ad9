#include "views/login/tap_tap_login_view.h"

#include "online/platform/sdk_mgr.h"
#include "views/view_manager.h"

namespace velmo {

void TapTapLoginView::BindUIEventListeners() {
  ConsentPage::BindUIEventListeners();
  OnTap("TapTapLoginBtn", [this] { OnTapTapLoginBtn(); });
  OnTap("PassWordLoginBtn", [] {
    SDKMgr::Instance().ClearCache();
    ShowView(ViewType::LoginView);
  });
}

// With the saved login, whatever its kind; without one, the platform's own sign-in.
void TapTapLoginView::OnTapTapLoginBtn() {
  if (CheckAgreeKey()) HandOver(SavedLoginInfo(static_cast<int>(LoginType::TapTapSDK)));
}

}  // namespace velmo
