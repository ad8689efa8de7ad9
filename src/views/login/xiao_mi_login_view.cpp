#include "views/login/xiao_mi_login_view.h"

#include "core/player_utility.h"

namespace velmo {

// The saved kind of login, which may be an own account's, else the platform's sign-in.
void XiaoMiLoginView::BindUIEventListeners() {
  OnTap("XiaoMiLoginBtn", [this] {
    const int type =
        PlayerUtility::GetInt(GlobalDefine::kKeyLoginState, static_cast<int>(LoginType::XiaoMiSDK));
    HandOver(SavedLoginInfo(type));
  });
}

}  // namespace velmo
