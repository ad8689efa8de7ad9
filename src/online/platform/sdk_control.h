#pragma once

#include <functional>
#include <string>

#include "online/platform/login_info.h"

namespace velmo {

// A channel's login: the saved credentials, the two-step login (user server, then logic server), the
// registration of platform users, and the default reactions to success and failure.
//
// A login's `ResultCallback` is the page's. It gets at most one result: 1 (no open id, or a failed platform
// login), 2 (no password), a nonzero login-server or role-login state, `kNoAnswer` (a request that came to
// nothing, which the player is told of), or 200 (in the game). A platform login that never answers ends
// without one.
class ASdkControl {
 public:
  using ResultCallback = std::function<void(int code)>;

  static constexpr int kNoAnswer = -1;
  static constexpr int kNoAnswerText = 139;  // of the label-string table

  virtual ~ASdkControl() = default;

  // A login with the saved credentials.
  virtual void OnQuickEnterGame(int type, std::string openId, std::string token, ResultCallback callback) = 0;
  // Opens the channel's login page.
  virtual void ShowLoginView() = 0;
  virtual void OnTryLogin(LoginInfo info, ResultCallback callback) = 0;
  virtual void Init(bool isAddict) = 0;
  virtual void OnApplicationStop() = 0;
  virtual void OnApplicationResume() = 0;
  virtual void OnDispose() = 0;
  virtual void UserBindSDK() {}
  virtual void ClearCache() { ClearLoginInfo(); }
  virtual void OnLoginOut() { ClearLoginInfo(); }

  // The saved login, or the login page when there is none.
  void QuickEnterGame(ResultCallback callback);
  void SaveLoginInfo(const LoginInfo& info);
  void ClearLoginInfo();

  virtual void TryLoginAgain(int /*loginType*/, int /*state*/, ResultCallback /*uiEvent*/) {}
  virtual void OnLoginSucceed(const LoginInfo& info);
  virtual void OnLoginFail(const LoginInfo& info);
  virtual void OnRegisterSucceed(const LoginInfo& info, ResultCallback callback);
  virtual void OnRegisterFail(int code, const LoginInfo& info, ResultCallback callback);
  virtual void OnAuthority() {}
  virtual void OnAndroidDispatch(const std::string& /*msg*/) {}
  // At the user server, then on to the logic server.
  virtual void OnLoginToServer(const LoginInfo& info, ResultCallback uiEvent);
  virtual void OnEnterGameServer(const LoginInfo& info, ResultCallback uiEvent);
  // Only the platform controls register through here.
  virtual void OnRegister(const LoginInfo& info, ResultCallback callback);

 protected:
  // A page may hand no callback.
  static void Tell(const ResultCallback& callback, int code) {
    if (callback) callback(code);
  }
  // What a request that came to nothing does: the player is told, and the page gets `kNoAnswer`.
  static std::function<void()> NoAnswer(ResultCallback callback);
};

}  // namespace velmo
