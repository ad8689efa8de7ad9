#pragma once

#include <memory>

#include "online/platform/analytics_control.h"
#include "online/platform/front.h"

namespace velmo {

// The analytics front, on a scene object named "AnalyticsMgr", to which the plugin addresses its messages.
// Every call does nothing without a control. Main thread only.
class AnalyticsMgr : public Front<AnalyticsMgr> {
 public:
  static constexpr char kObjectName[] = "AnalyticsMgr";

  AnalyticsType analyticsType = AnalyticsType::UMeng;
  std::unique_ptr<AAnalyticsControl> control;

  // Once, after the login and advert fronts.
  void Init();

  // Each forwards to the control, when there is one.
  void OpenGame();
  void OnApplicationStop();
  void OnApplicationResume();
  void OnLoginIn(LoginType type, const std::string& openId);
  void OnLoginOut();
  void ShowAdsSucceed();
  void ShowAdsFail();
  void OnAdShow();
  void OnSignIn();
  void OnAndroidDispatch(const std::string& msg);

  static void OnDispose();

 private:
  void OnMessage(std::string_view name, const std::any& argument) override;
};

}  // namespace velmo
