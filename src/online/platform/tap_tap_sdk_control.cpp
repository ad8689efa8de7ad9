/*
 * Runs the TapTap channel's logins against the user server. A login with an open id goes to the
 * server directly; a TapTap login without one first asks the kit for the id, then logs in or
 * registers, and a finished registration leads back to the login. Each success is kept in
 * `current`, which the binding reads and a logout clears. The anti-addiction manager is driven
 * from here, and only when `isAddict` was set by `Init`.
 */
#include "online/platform/tap_tap_sdk_control.h"

#include "core/debuger.h"
#include "online/net/network_updater.h"
#include "online/platform/platform_hooks.h"
#include "online/platform/platform_settings.h"
#include "online/platform/platform_vendors.h"
#include "online/platform/taptap_anti_mgr.h"
#include "online/platform/taptap_mgr.h"

namespace velmo {
namespace {

constexpr int kTapTap = static_cast<int>(LoginType::TapTapSDK);
constexpr int kNoSuchId = 4;
constexpr int kAlreadyRegistered = 1;

// Label texts of the binding.
constexpr int kNotLoggedInText = 127;
constexpr int kSameAccountText = 128;
constexpr int kFirstRefusalText = 129;  // to 133, for the server's states 1 to 5
constexpr int kPlatformLoginFailedText = 134;
constexpr int kBoundText = 135;

void Toast(int labelId) { Service<PlatformHooks>().Toast(labelId); }

// States 1 to 5 have a text; others are passed over.
void ExplainRefusal(int state) {
  // State 3, for example, shows text 129 + 3 - 1 = 131.
  if (state >= 1 && state <= 5) Toast(kFirstRefusalText + state - 1);
}

}  // namespace

void TapTapSdkControl::Init(bool addict) {
  isAddict = addict;
  // Must come before any platform login, since `TaptapMgr::OnLogin` uses the control without
  // checking for one.
  TaptapMgr::Instance().CreateControl(false);
  if (isAddict) TaptapAntiMgr::Instance().Init();
}

void TapTapSdkControl::ShowLoginView() { Service<PlatformHooks>().ShowLoginPage(ChannelPage::TapTap); }

void TapTapSdkControl::OnQuickEnterGame(int type, std::string openId, std::string token,
                                        ResultCallback callback) {
  // Forgets the earlier player first, so that a binding asked for during this attempt is refused
  // rather than made to the old account.
  current.reset();
  OnTryLogin(LoginInfo::Create(type, std::move(openId), std::move(token), "", kPlaceholderPhone),
             std::move(callback));
}

// A saved TapTap login goes straight to the user server, without the kit.
void TapTapSdkControl::OnTryLogin(LoginInfo info, ResultCallback callback) {
  // The game's own accounts need both an id and a token. The caller is told 1 for a missing id or
  // 2 for a missing token, and then the login page opens.
  if (info.LoginType != kTapTap) {
    if (info.OpenId.empty() || info.Token.empty()) {
      Tell(callback, info.OpenId.empty() ? 1 : 2);
      return ShowLoginView();
    }
    return OnLoginToServer(info, std::move(callback));
  }
  Log::Info("[登录] taptap 判定缓存是否要拉取SDK, openID={}", info.OpenId);
  // The type is TapTap here, so `TryLoginAgain` goes on to the platform login and does not use the
  // state 4.
  if (info.OpenId.empty()) return TryLoginAgain(kTapTap, kNoSuchId, std::move(callback));
  OnLoginToServer(info, std::move(callback));
}

void TapTapSdkControl::TryLoginAgain(int loginType, int state, ResultCallback callback) {
  if (loginType == kTapTap) return PlatformLogin(std::move(callback));
  Service<PlatformHooks>().ShowLoginErrorCode(state);
  Tell(callback, state);
}

void TapTapSdkControl::PlatformLogin(ResultCallback callback) {
  TaptapMgr::Instance().OnLogin(
      [this, callback](const std::string& openId) {
        Log::Info("[登录] taptap 尝试登录, openID={}", openId);
        // State 0 means that the server knows the id, which then logs in with no token. Any other
        // state registers the id with the password from the settings, and `OnRegisterSucceed` or
        // `OnRegisterFail` carries on from there.
        const auto onReply = [this, openId, callback](const HttpInfo& result) {
          if (result.State == 0) {
            Log::Info("[登录] taptap 帐号存在, 直接登录, openID={}", openId);
            return OnLoginToServer(LoginInfo::Create(kTapTap, openId, "", "", kPlaceholderPhone), callback);
          }
          Log::Info("[登录] taptap 没有帐号, 请求注册, openID={}", openId);
          OnRegister(LoginInfo::Create(kTapTap, openId, Service<PlatformSettings>().sdkUserPassword, openId,
                                       kPlaceholderPhone),
                     callback);
        };
        NetworkUpdater::instance()->HttpReqHasUUID(openId, onReply, NoAnswer(callback));
      },
      [callback] {
        Log::Error("SDK获取数据失败!!!!");
        Tell(callback, 1);
      });
}

void TapTapSdkControl::OnRegisterSucceed(const LoginInfo& info, ResultCallback callback) {
  // The callback is copied into the base call, because the login below still needs it and moves it
  // away.
  ASdkControl::OnRegisterSucceed(info, callback);
  Log::Info("[注册成功] taptap 注册成功, openID={}", info.OpenId);
  OnLoginToServer(info, std::move(callback));
}

void TapTapSdkControl::OnRegisterFail(int code, const LoginInfo& info, ResultCallback callback) {
  // Code 1 means that the account is already there, so the same details serve to log in. Other
  // codes are left to the base class.
  if (code == kAlreadyRegistered) return OnLoginToServer(info, std::move(callback));
  ASdkControl::OnRegisterFail(code, info, std::move(callback));
}

// The page entry runs once here, and again when the kit lets the player in.
void TapTapSdkControl::OnLoginSucceed(const LoginInfo& info) {
  ASdkControl::OnLoginSucceed(info);
  // Set before the `isAddict` test, so that a binding also works in a build without
  // anti-addiction.
  current = info;
  if (!isAddict) return;
  // The second argument is true only for a TapTap login; a game account starts the kit with its
  // own id and false.
  TaptapAntiMgr::Instance().OnStartSDK(info.OpenId, info.LoginType == kTapTap);
  Vendors().antiAddictionKit->EnterGame();
}

void TapTapSdkControl::OnApplicationStop() {
  if (isAddict) TaptapAntiMgr::Instance().OnStop();
}

void TapTapSdkControl::OnApplicationResume() {
  if (isAddict) TaptapAntiMgr::Instance().OnResume();
}

void TapTapSdkControl::OnLoginOut() {
  ASdkControl::OnLoginOut();
  TaptapMgr::Instance().OnLoginOut();
  current.reset();
  if (isAddict) TaptapAntiMgr::Instance().Clear();
}

void TapTapSdkControl::ClearCache() {
  ASdkControl::ClearCache();
  TaptapMgr::Instance().OnLoginOut();
  // Repeating this is harmless: once `TaptapAntiMgr::Clear` has run, further calls return at once
  // until the next `Init`.
  if (isAddict) TaptapAntiMgr::Instance().Clear();
  current.reset();
}

void TapTapSdkControl::OnDispose() {
  // Unlike a logout, this leaves the TapTap kit logged in, so `TaptapMgr` is not called.
  if (isAddict) TaptapAntiMgr::Instance().Clear();
  current.reset();
}

void TapTapSdkControl::UserBindSDK() {
  if (!current) return Toast(kNotLoggedInText);
  // The platform login here only supplies the open id; it does not pass through `OnTryLogin`, so
  // `current` stays the game account.
  TaptapMgr::Instance().OnLogin([this](const std::string& openId) { Bind(openId); },
                                [] { Toast(kPlatformLoginFailedText); });
}

// The kit is logged out as soon as it has given the open id: the player stays in with the game account.
void TapTapSdkControl::Bind(const std::string& openId) {
  // Checked again because the kit answers later, and `OnQuickEnterGame` may have reset `current`
  // in the meantime.
  if (!current) return Toast(kNotLoggedInText);
  if (openId == current->OpenId) return Toast(kSameAccountText);
  TaptapMgr::Instance().OnLoginOut();
  // Copied, since the replies below arrive after this method has returned and `current` may have
  // changed by then.
  const std::string userId = current->OpenId;
  NetworkUpdater& net = *NetworkUpdater::instance();
  // Two requests in turn: the first asks whether the pair may be bound, and only its state 0 sends
  // the second, which binds. A refusal of either shows its text.
  net.HttpReqHasTaptapUUID(userId, openId, [userId, openId](const HttpInfo& check) {
    if (check.State != 0) return ExplainRefusal(check.State);
    NetworkUpdater::instance()->HttpReqBindTaptapUUID(userId, openId, [](const HttpInfo& bound) {
      if (bound.State == 0) return Toast(kBoundText);
      ExplainRefusal(bound.State);
    });
  });
}

}  // namespace velmo
