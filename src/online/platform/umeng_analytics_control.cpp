/*
 * Turns the game's moments into calls on the Java analytics plugin. `Init` fetches the plugin
 * object and prepares it, `OpenGame` starts it and opens the page, and `OnDispose` closes in the
 * opposite order. Everything goes through `Call`, which is the one place that checks for the
 * plugin object.
 */
#include "online/platform/umeng_analytics_control.h"

#include "engine/engine.h"
#include "engine/service.h"
#include "online/platform/analytics_mgr.h"
#include "online/platform/platform_settings.h"

namespace velmo {
namespace {

std::string AppKey() { return Service<PlatformSettings>().uMengAppKey; }

// The plugin's own log, in a debug build.
bool ShowLog() { return Engine::Current().Settings().debugBuild; }

}  // namespace

void UMengAnalyticsControl::Call(const char* method, const std::vector<JavaArg>& args) {
  if (javaObject) javaObject->Call(method, args);
}

void UMengAnalyticsControl::Init() {
  javaObject = AndroidBridge::GetInstance(kJavaClass);
  // Gives the plugin the object and the method name for its messages back, before anything else is
  // asked of it.
  Call(Method_Create, {std::string(AnalyticsMgr::kObjectName), std::string(Method_SDKCall)});
  Call(Method_PreInit, {AppKey(), std::string(Channel), PageAutoMode, ShowLog()});
}

void UMengAnalyticsControl::OpenGame() {
  // The full start must precede the page and the first event. It repeats the key and the channel
  // already given to the early start in `Init`.
  Call(Method_Init, {AppKey(), std::string(Channel), std::string(pushSecret)});
  Call(Method_OnPageStart, {std::string(Activity_Page)});
  OnEvent("OpenGame");
}

// Whatever the login's type, the profile is the TapTap channel's.
void UMengAnalyticsControl::OnLoginIn(LoginType /*type*/, const std::string& openId) {
  OnProfileSignIn(openId, Channel);
  OnEvent("LoginIn");
}

void UMengAnalyticsControl::OnLoginOut() {
  // The event goes out before the sign-off, while the profile is still signed in.
  OnEvent("LoginOut");
  Call(Method_OnProfileSignOff);
}

void UMengAnalyticsControl::OnDispose() {
  // Goes through the logout first, so "LoginOut" is sent at the end of a run even when no player
  // had logged in. The page that `OpenGame` started is then ended before the plugin is told to
  // stop.
  OnLoginOut();
  OnEvent("StopGame");
  Call(Method_OnPageEnd, {std::string(Activity_Page)});
  Call(Method_OnKill);
}

void UMengAnalyticsControl::OnApplicationStop() { Call(Method_OnPause); }
void UMengAnalyticsControl::OnApplicationResume() { Call(Method_OnResume); }
void UMengAnalyticsControl::ShowAdsSucceed() { OnEvent("ShowAdsSucceed"); }
void UMengAnalyticsControl::ShowAdsFail() { OnEvent("ShowAdsFail"); }
void UMengAnalyticsControl::OnAdShow() { OnEvent("OnAdShow"); }
void UMengAnalyticsControl::OnSignIn() { OnEvent("OnSignIn"); }

void UMengAnalyticsControl::OnEvent(const std::string& eventId) { Call(Method_OnEvent, {eventId}); }

// Same Java method name as the overload above; the number of arguments tells the two apart.
void UMengAnalyticsControl::OnEvent(const std::string& eventId, const std::string& value) {
  Call(Method_OnEvent, {eventId, value});
}

void UMengAnalyticsControl::OnEventObject(const std::string& eventId,
                                          const std::map<std::string, std::string>& values) {
  Call(Method_OnEventObject, {eventId, values});
}

void UMengAnalyticsControl::OnProfileSignIn(const std::string& userId, const std::string& provider) {
  Call(Method_OnProfileSignIn, {userId, provider});
}

}  // namespace velmo
