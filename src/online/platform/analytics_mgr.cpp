/*
 * Forwards the game's analytics events to the control that Init makes, and takes the plugin's
 * messages, which arrive by name through OnMessage. Until Init has run, events are dropped, not
 * kept for later.
 */
#include "online/platform/analytics_mgr.h"

#include "engine/base/log.h"
#include "online/platform/umeng_analytics_control.h"

namespace velmo {

void AnalyticsMgr::Init() {
  // Any other type leaves `control` null, which turns all the forwarding calls off; the type
  // therefore has to be set before Init.
  if (analyticsType != AnalyticsType::UMeng) return;
  control = std::make_unique<UMengAnalyticsControl>();
  control->Init();
}

void AnalyticsMgr::OpenGame() {
  if (control) control->OpenGame();
}

void AnalyticsMgr::OnApplicationStop() {
  if (control) control->OnApplicationStop();
}

void AnalyticsMgr::OnApplicationResume() {
  if (control) control->OnApplicationResume();
}

void AnalyticsMgr::OnLoginIn(LoginType type, const std::string& openId) {
  if (control) control->OnLoginIn(type, openId);
}

void AnalyticsMgr::OnLoginOut() {
  if (control) control->OnLoginOut();
}

void AnalyticsMgr::ShowAdsSucceed() {
  if (control) control->ShowAdsSucceed();
}

void AnalyticsMgr::ShowAdsFail() {
  if (control) control->ShowAdsFail();
}

void AnalyticsMgr::OnAdShow() {
  if (control) control->OnAdShow();
}

void AnalyticsMgr::OnSignIn() {
  if (control) control->OnSignIn();
}

void AnalyticsMgr::OnAndroidDispatch(const std::string& msg) {
  if (control) control->OnAndroidDispatch(msg);
}

void AnalyticsMgr::OnMessage(std::string_view name, const std::any& argument) {
  // The pointer form of any_cast gives null for an argument that is not a std::string, where the
  // other form would throw. A known name with a wrong argument thus ends in the error log too.
  const auto* const text = std::any_cast<std::string>(&argument);
  if (name == "OnAndroidDispatch" && text) return OnAndroidDispatch(*text);
  Log::Error("AnalyticsMgr 收到了不认识的消息 {}", name);
}

void AnalyticsMgr::OnDispose() {
  Dispose([](AnalyticsMgr& front) {
    if (front.control) front.control->OnDispose();
  });
}

}  // namespace velmo
