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
};

}  // namespace velmo
