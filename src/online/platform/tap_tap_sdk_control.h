#pragma once

#include <optional>

#include "online/platform/sdk_control.h"

namespace velmo {

// The TapTap login: TapTap accounts, registered on the user server when it does not know them yet, the game's
// own accounts beside them, the binding of a TapTap account to a game account, and the anti-addiction kit
// after every login.
class TapTapSdkControl : public ASdkControl {
 public:
  bool isAddict = false;
  // The login that last succeeded, which a binding needs.
  std::optional<LoginInfo> current;

  void OnQuickEnterGame(int type, std::string openId, std::string token, ResultCallback callback) override;
  void ShowLoginView() override;
  void OnTryLogin(LoginInfo info, ResultCallback callback) override;
  void Init(bool addict) override;
  void OnApplicationStop() override;
  void OnApplicationResume() override;
  void OnDispose() override;
  void UserBindSDK() override;
  void ClearCache() override;
  void OnLoginOut() override;
  // For a TapTap login, the platform login; for another, the login server's refusal.
  void TryLoginAgain(int loginType, int state, ResultCallback callback) override;
  void OnLoginSucceed(const LoginInfo& info) override;
  void OnRegisterSucceed(const LoginInfo& info, ResultCallback callback) override;
  void OnRegisterFail(int code, const LoginInfo& info, ResultCallback callback) override;

 private:
  void PlatformLogin(ResultCallback callback);
  void Bind(const std::string& openId);
};

}  // namespace velmo
