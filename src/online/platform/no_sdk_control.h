#pragma once

#include "online/platform/sdk_control.h"

namespace velmo {

// The login of a build without a platform: the game's own accounts, with a name and a password.
class NoSdkControl : public ASdkControl {
 public:
  void OnQuickEnterGame(int type, std::string openId, std::string token, ResultCallback callback) override;
  void ShowLoginView() override;
  void OnTryLogin(LoginInfo info, ResultCallback callback) override;
  void Init(bool /*isAddict*/) override {}
  void OnApplicationStop() override {}
  void OnApplicationResume() override {}
  void OnDispose() override {}
  // An account that the server does not know is told like any other refusal, so that the page hears of it.
  void TryLoginAgain(int loginType, int state, ResultCallback uiEvent) override;
};

}  // namespace velmo
