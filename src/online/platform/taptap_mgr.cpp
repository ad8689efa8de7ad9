/*
 * Logs in through the TapTap kit and reports the open id to one pending pair of callbacks.
 * `TaptapMgr` stores the pair, starts its control, and gets a yes or no back in `OnLoginState`;
 * the control leaves the token and the profile in its own fields, where the manager reads the id.
 * `CreateControl` must come before the first `OnLogin`. The two controls differ in whether they
 * use the kit's cloud user.
 */
#include "online/platform/taptap_mgr.h"

#include <utility>

#include "core/debuger.h"
#include "engine/service.h"
#include "online/platform/platform_settings.h"
#include "online/platform/platform_vendors.h"

namespace velmo {
namespace {

TapSdk& Kit() { return *Vendors().tapSdk; }

const PlatformSettings& Settings() { return Service<PlatformSettings>(); }

}  // namespace

void TaptapNomalControl::Init() {
  const PlatformSettings& settings = Settings();
  // The kit's general start comes first, and its login part after it with the same client id.
  Kit().Bootstrap({.ClientID = settings.tapTapClientId,
                   .ClientToken = settings.tapTapClientToken,
                   .ServerURL = settings.tapTapServerUrl,
                   .RegionType = "CN"});
  Kit().LoginInit(settings.tapTapClientId);
  Debuger::Log("初始化TapTap登录!!");
}

void TaptapNomalControl::OAuth(std::function<void(bool ok)> callback) {
  // Asks for the kept cloud user first, so a player who logged in earlier does not see the login
  // window again.
  Kit().GetCurrent([this, callback = std::move(callback)](std::optional<TDSUser> cached) {
    if (cached) {
      const auto entry = cached->AuthData.find("taptap");
      // A kept user without TapTap data counts as a failure; the login window is not opened in its
      // place.
      if (entry == cached->AuthData.end()) return callback(false);
      Profile = TapSdk::ProfileFromJson(entry->second);
      Token = TapSdk::TokenFromJson(entry->second);
      Debuger::Log("[SDK] taptap 获取缓存的 OpenID:" + TryGetOpenID());
      return callback(true);
    }
    Kit().LoginWithTapTap([this, callback](std::variant<TDSUser, TapException> result) {
      if (const auto* failure = std::get_if<TapException>(&result)) {
        Debuger::Log("encounter exception:{0} message:{1}", failure->code, failure->message);
        return callback(false);
      }
      Debuger::Log("login sucess:{0}", std::get<TDSUser>(result).AuthData.size());
      // Token, then profile, each asked for only when the one before has answered. A missing token
      // does not stop the chain: the result depends on the profile alone.
      Kit().GetAccessToken([this, callback](std::optional<AccessToken> token) {
        Token = std::move(token);
        Kit().FetchProfile([this, callback](std::optional<TapProfile> profile) {
          Profile = std::move(profile);
          Debuger::Log("[SDK] taptap 获取授权的 OpenID:" + TryGetOpenID());
          callback(Profile.has_value());
        });
      });
    });
  });
}

void TaptapNomalControl::OnLoginOut() {
  Kit().Logout();
  // The fields are cleared when the kit reports that the logout is done, so until then they still
  // hold the old login.
  Kit().UserLogout([this] {
    Debuger::Log("[SDK] taptap 清理了sdk缓存 TDSUser.Logout");
    Token.reset();
    Profile.reset();
  });
}

void TaptapSimpleControl::Init() {
  Token.reset();
  Profile.reset();
  Kit().LoginInit(Settings().tapTapClientId);
}

void TaptapSimpleControl::OAuth(std::function<void(bool ok)> callback) {
  Kit().Login([this, callback = std::move(callback)](std::optional<AccessToken> token) {
    Token = std::move(token);
    // Here a missing token does end the login, and the profile is not asked for.
    if (!Token) return callback(false);
    Kit().FetchProfile([this, callback](std::optional<TapProfile> profile) {
      Profile = std::move(profile);
      callback(Profile.has_value());
    });
  });
}

void TaptapSimpleControl::OnLoginOut() {
  Kit().Logout();
  Token.reset();
  Profile.reset();
}

// Replaces any earlier control, and returns the new one already initialized.
ATaptapControl& TaptapMgr::CreateControl(bool isSimple) {
  if (isSimple) {
    control = std::make_unique<TaptapSimpleControl>();
  } else {
    control = std::make_unique<TaptapNomalControl>();
  }
  control->Init();
  return *control;
}

void TaptapMgr::OnLogin(std::function<void(const std::string& openId)> loginSucceed,
                        std::function<void()> loginFail) {
  LoginSucceedCall = std::move(loginSucceed);
  LoginFailCall = std::move(loginFail);
  // Uses the control unchecked, so `CreateControl` must have run.
  control->OnLoginAsync([this](bool ok) { OnLoginState(ok); });
}

void TaptapMgr::OnLoginState(bool ok) {
  // Both callbacks are taken out before either runs, so one that starts a new login from inside
  // does not have its new pair wiped. After `Clear` both are empty, and a late answer from the kit
  // calls nothing.
  const auto succeed = std::exchange(LoginSucceedCall, nullptr);
  const auto fail = std::exchange(LoginFailCall, nullptr);
  if (ok && succeed) succeed(control->TryGetOpenID());
  if (!ok && fail) fail();
}

void TaptapMgr::Clear() {
  LoginSucceedCall = nullptr;
  LoginFailCall = nullptr;
}

void TaptapMgr::OnLoginOut() {
  Clear();
  // Before `CreateControl` there is no control, and only the pending pair is dropped.
  if (control) control->OnLoginOut();
}

}  // namespace velmo
