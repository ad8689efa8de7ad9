#include "online/platform/sdk_control.h"

#include "core/debuger.h"
#include "core/player_utility.h"
#include "engine/service.h"
#include "online/net/network_updater.h"
#include "online/platform/analytics_mgr.h"
#include "online/platform/platform_hooks.h"
#include "online/platform/saved_login.h"

namespace velmo {
namespace {

constexpr int kInTheGame = 200;
constexpr int kNoSuchId = 4;

PlatformHooks& Hooks() { return Service<PlatformHooks>(); }

}  // namespace

void ASdkControl::QuickEnterGame(ResultCallback callback) {
  if (!SavedLogin::Exists()) return ShowLoginView();
  OnQuickEnterGame(PlayerUtility::GetInt(GlobalDefine::kKeyLoginState, 1), SavedLogin::UserName(),
                   SavedLogin::PassWord(), std::move(callback));
}

void ASdkControl::SaveLoginInfo(const LoginInfo& info) { SavedLogin::Save(info); }

void ASdkControl::ClearLoginInfo() { SavedLogin::Clear(); }

std::function<void()> ASdkControl::NoAnswer(ResultCallback callback) {
  return [callback = std::move(callback)] {
    Hooks().Toast(kNoAnswerText);
    Tell(callback, kNoAnswer);
  };
}

void ASdkControl::OnLoginSucceed(const LoginInfo& /*info*/) { Hooks().EnterGame(); }

void ASdkControl::OnLoginFail(const LoginInfo& /*info*/) { Hooks().LoginFail(); }

void ASdkControl::OnRegisterSucceed(const LoginInfo& /*info*/, ResultCallback /*callback*/) {
  Log::Info("帐号已注册成功");
}

void ASdkControl::OnRegisterFail(int code, const LoginInfo& /*info*/, ResultCallback callback) {
  Hooks().OnRegisterErrorCode(code);
  Tell(callback, code);
}

// The role login is kept, so that the send cache can log in again with it.
void ASdkControl::OnLoginToServer(const LoginInfo& info, ResultCallback uiEvent) {
  NetworkUpdater& net = *NetworkUpdater::instance();
  net.RoleData = UserCmd::ReqRoleLogin{info.OpenId, info.LoginType};
  Debuger::Log("[登录] 发送消息请求登录, OpenID={0}, LoginType={1}", info.OpenId, info.LoginType);
  net.HttpReqLoginVerify(
      info.OpenId, info.Token, info.NickName, info.Phone, info.LoginType,
      [this, info, uiEvent](int state) {
        if (Hooks().OnCheckUpgradeVersion()) return;
        if (state == 0) return OnEnterGameServer(info, uiEvent);
        if (state == kNoSuchId) {
          ClearLoginInfo();
          return TryLoginAgain(info.LoginType, state, uiEvent);
        }
        Hooks().ShowLoginErrorCode(state);
        Tell(uiEvent, state);
      },
      NoAnswer(uiEvent));
}

// The page hears of success before the credentials are saved and the page entry runs.
void ASdkControl::OnEnterGameServer(const LoginInfo& info, ResultCallback uiEvent) {
  Debuger::Log("登录用户服务器成功 ");
  NetworkUpdater& net = *NetworkUpdater::instance();
  const auto onReply = [this, info, uiEvent](const HttpInfo& result) {
    if (result.State != 0) {
      Tell(uiEvent, result.State);
      return OnLoginFail(info);
    }
    if (const Handle<AnalyticsMgr> analytics = AnalyticsMgr::Existing(); analytics && analytics->control) {
      analytics->control->OnLoginIn(static_cast<LoginType>(info.LoginType), info.OpenId);
    }
    Debuger::Log("登录游戏服成功 ");
    Tell(uiEvent, kInTheGame);
    SaveLoginInfo(info);
    OnLoginSucceed(info);
  };
  net.HttpReqEnterServer(net.RoleData.value(), onReply, NoAnswer(uiEvent));
}

void ASdkControl::OnRegister(const LoginInfo& info, ResultCallback callback) {
  NetworkUpdater::instance()->HttpReqRegisterUser(
      info.OpenId, info.Token, info.Phone, info.LoginType,
      [this, info, callback](int state) {
        if (state == 0) return OnRegisterSucceed(info, callback);
        OnRegisterFail(state, info, callback);
      },
      NoAnswer(callback));
}

}  // namespace velmo
