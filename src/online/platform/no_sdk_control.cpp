#include "online/platform/no_sdk_control.h"

#include "engine/service.h"
#include "online/platform/platform_hooks.h"

namespace velmo {

// The saved type does not matter: this channel knows only accounts. Whatever the answer, the login page
// opens next, and a successful login's page entry replaces it at once.
void NoSdkControl::OnQuickEnterGame(int /*type*/, std::string openId, std::string token,
                                    ResultCallback callback) {
  LoginInfo info = LoginInfo::Create(0, std::move(openId), std::move(token), "", kPlaceholderPhone);
  OnTryLogin(std::move(info), [this, callback = std::move(callback)](int code) {
    Tell(callback, code);
    ShowLoginView();
  });
}

void NoSdkControl::ShowLoginView() { Service<PlatformHooks>().ShowLoginPage(ChannelPage::Account); }

void NoSdkControl::OnTryLogin(LoginInfo info, ResultCallback callback) {
  if (info.OpenId.empty()) return Tell(callback, 1);
  if (info.Token.empty()) return Tell(callback, 2);
  OnLoginToServer(info, std::move(callback));
}

void NoSdkControl::TryLoginAgain(int /*loginType*/, int state, ResultCallback uiEvent) {
  Service<PlatformHooks>().ShowLoginErrorCode(state);
  Tell(uiEvent, state);
}

}  // namespace velmo
