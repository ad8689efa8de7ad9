/*
 * Runs the Xiaomi channel's logins, with the Java plugin supplying the account id. A login with an
 * id goes straight to the user server. One without waits in `onloginCall` while the plugin works,
 * until `OnAndroidDispatch` receives its message; a success then logs in or registers the id, and
 * a failure is told to the waiting callback. `Init` must fetch the plugin first, because calls to
 * it are skipped without one.
 */
#include "online/platform/xiao_mi_sdk_control.h"

#include "engine/base/log.h"
#include "online/net/network_updater.h"
#include "online/platform/mi_msg.h"
#include "online/platform/platform_hooks.h"
#include "online/platform/platform_settings.h"
#include "online/platform/sdk_mgr.h"

namespace velmo {
namespace {

constexpr int kAccount = static_cast<int>(LoginType::AccountPassword);
constexpr int kXiaoMi = static_cast<int>(LoginType::XiaoMiSDK);
constexpr int kAlreadyRegistered = 1;

PlatformHooks& Hooks() { return Service<PlatformHooks>(); }

void LogMsg(const MiMsg& message) {
  if (const std::string* text = message.TryGetMsg()) Log::Info("{}", *text);
}

}  // namespace

void XiaoMiSdkControl::Init(bool /*isAddict*/) {
  javaObject = AndroidBridge::GetInstance(kJavaClass);
  InitMiSDK();
}

void XiaoMiSdkControl::InitMiSDK() {
  const PlatformSettings& settings = Service<PlatformSettings>();
  // Names the object and the method that the plugin sends its messages to. This comes before the
  // start, so that the start's own result can already be delivered.
  CallPlugin(Method_Create, {std::string(SDKMgr::kObjectName), std::string(Method_SDKCall)});
  CallPlugin(Method_Init, {settings.xiaoMiAppId, settings.xiaoMiAppKey});
}

void XiaoMiSdkControl::CallPlugin(const char* method, const std::vector<JavaArg>& args) {
  if (javaObject) javaObject->Call(method, args);
}

void XiaoMiSdkControl::ShowLoginView() { Hooks().ShowLoginPage(ChannelPage::XiaoMi); }

void XiaoMiSdkControl::OnQuickEnterGame(int type, std::string openId, std::string token,
                                        ResultCallback callback) {
  OnTryLogin(LoginInfo::Create(type, std::move(openId), std::move(token), "", kPlaceholderPhone),
             std::move(callback));
}

// A saved Xiaomi login goes straight to the user server, without the plugin.
void XiaoMiSdkControl::OnTryLogin(LoginInfo info, ResultCallback callback) {
  if (info.LoginType == kAccount) {
    // An account login needs both fields: the caller is told 1 for a missing id or 2 for a missing
    // token, and then gets the login page.
    if (info.OpenId.empty() || info.Token.empty()) {
      Tell(callback, info.OpenId.empty() ? 1 : 2);
      return ShowLoginView();
    }
    return OnLoginToServer(info, std::move(callback));
  }
  if (!info.OpenId.empty()) return OnLoginToServer(info, std::move(callback));
  // Stored before the plugin is called, so that the answer finds it. A second attempt replaces the
  // callback that was waiting.
  onloginCall = std::move(callback);
  CallPlugin(Method_Login);
}

void XiaoMiSdkControl::OnAuthority() { CallPlugin(Method_AUA); }

void XiaoMiSdkControl::OnLoginOut() {
  ASdkControl::OnLoginOut();
  CallPlugin(Method_Exit);
}

void XiaoMiSdkControl::OnAndroidDispatch(const std::string& msg) {
  const std::optional<MiMsg> message = MiMsg::Parse(msg);
  // Text that does not parse as a message is dropped.
  if (!message) return;
  // A state number outside these cases matches none of them and is passed over, without a log
  // line.
  switch (static_cast<MiMsgType>(message->State)) {
    // The end of the splash screen is the moment when the plugin is asked for its authority step.
    case MiMsgType::SPLASH_END:
      OnAuthority();
      return LogMsg(*message);
    case MiMsgType::LOGIN_SUCCESS:
      LogMsg(*message);
      return OnPluginLogin(message->TryGetValue("uid") ? *message->TryGetValue("uid") : "");
    // Failure, cancelling and the other failure all reach the caller as the same result, 1.
    case MiMsgType::LOGIN_FAIL:
    case MiMsgType::LOGIN_CANCEL:
    case MiMsgType::LOGIN_FAIL_OTHER:
      LogMsg(*message);
      return Tell(onloginCall, 1);
    case MiMsgType::INIT_SUCCEED:
    case MiMsgType::AGREEMENT_OK:
    case MiMsgType::AGREEMENT_FAIL:
    case MiMsgType::LOGIN_ING:
      return LogMsg(*message);
  }
}

void XiaoMiSdkControl::OnPluginLogin(const std::string& uid) {
  // Asks whether the user server knows the id. State 0 logs in with an empty token; any other
  // state registers the id first, with the password from the settings.
  NetworkUpdater::instance()->HttpReqHasUUID(
      uid,
      [this, uid](const HttpInfo& result) {
        if (result.State == 0) {
          return OnLoginToServer(LoginInfo::Create(kXiaoMi, uid, "", "", kPlaceholderPhone), onloginCall);
        }
        OnRegister(LoginInfo::Create(kXiaoMi, uid, Service<PlatformSettings>().sdkUserPassword, uid,
                                     kPlaceholderPhone),
                   onloginCall);
      },
      NoAnswer(onloginCall));
}

void XiaoMiSdkControl::OnRegisterSucceed(const LoginInfo& info, ResultCallback callback) {
  // Passes a copy of the callback, since the login that follows a registration still needs it.
  ASdkControl::OnRegisterSucceed(info, callback);
  OnLoginToServer(info, std::move(callback));
}

void XiaoMiSdkControl::OnRegisterFail(int code, const LoginInfo& info, ResultCallback callback) {
  // Code 1 says that the account already exists, so the login goes ahead with the same details.
  if (code == kAlreadyRegistered) return OnLoginToServer(info, std::move(callback));
  ASdkControl::OnRegisterFail(code, info, std::move(callback));
}

// Type 0 on the wire; the logic-server step and the saved login keep the Xiaomi type. Every refusal, 4 too,
// is only told.
void XiaoMiSdkControl::OnLoginToServer(const LoginInfo& info, ResultCallback uiEvent) {
  NetworkUpdater& net = *NetworkUpdater::instance();
  // Recorded before the request is sent, with the account type 0 that the request also carries.
  net.RoleData = UserCmd::ReqRoleLogin{info.OpenId, kAccount};
  net.HttpReqLoginVerify(
      info.OpenId, info.Token, info.NickName, info.Phone, kAccount,
      [this, info, uiEvent](int state) {
        // When this returns true the login stops here: the game is not entered and the caller is
        // told no result.
        if (Hooks().OnCheckUpgradeVersion()) return;
        // `info` was captured whole, so it still has its own type although the request was sent
        // with `kAccount`.
        if (state == 0) return OnEnterGameServer(info, uiEvent);
        Hooks().ShowLoginErrorCode(state);
        Tell(uiEvent, state);
      },
      NoAnswer(uiEvent));
}

}  // namespace velmo
