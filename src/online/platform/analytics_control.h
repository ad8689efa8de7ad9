#pragma once

#include <string>

#include "online/platform/login_info.h"

namespace velmo {

// The analytics services. Only the second has a control.
enum class AnalyticsType { None = 0, UMeng = 1 };

// Where one analytics service's events go.
class AAnalyticsControl {
 public:
  virtual ~AAnalyticsControl() = default;

  virtual void Init() = 0;
  virtual void OnLoginIn(LoginType type, const std::string& openId) = 0;
  virtual void OnLoginOut() = 0;
  virtual void OnApplicationStop() {}
  virtual void OnApplicationResume() {}
  virtual void OnDispose() = 0;
  virtual void ShowAdsSucceed() {}
  virtual void ShowAdsFail() {}
  virtual void OnAdShow() {}
  virtual void OpenGame() {}
  virtual void OnAndroidDispatch(const std::string& /*msg*/) {}
  virtual void OnSignIn() {}
};

}  // namespace velmo
