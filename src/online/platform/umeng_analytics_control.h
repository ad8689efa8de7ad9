/*
 * Declares the analytics control and the fixed names it shares with the Java plugin. The game's
 * events come in through the overrides, which pass a method name and its arguments to one private
 * `Call`.
 */
#pragma once

#include <map>
#include <memory>

#include "online/platform/analytics_control.h"
#include "online/platform/android_bridge.h"

namespace velmo {

// Sends the events through the analytics plugin; every call is skipped when the plugin is missing.
class UMengAnalyticsControl : public AAnalyticsControl {
 public:
  static constexpr char kJavaClass[] = "com.dravenlok.umengsdk.UMengMgr";
  // The `Method_` names are handed over as text, so the compiler cannot check them: each must
  // match the Java side exactly, and a rename there has to be repeated here.
  static constexpr char Method_Create[] = "InitAndroid";
  static constexpr char Method_PreInit[] = "UMengPreInit";
  static constexpr char Method_Init[] = "UMengInit";
  static constexpr char Method_OnProfileSignIn[] = "OnProfileSignIn";
  static constexpr char Method_OnProfileSignOff[] = "OnProfileSignOff";
  static constexpr char Method_OnPageStart[] = "OnPageStart";
  static constexpr char Method_OnPageEnd[] = "OnPageEnd";
  static constexpr char Method_OnEvent[] = "OnEvent";
  static constexpr char Method_OnEventObject[] = "OnEventObject";
  static constexpr char Method_OnKill[] = "OnKill";
  static constexpr char Method_OnResume[] = "OnResume";
  static constexpr char Method_OnPause[] = "OnPause";
  // Not called from here: `Init` gives this name to the plugin as the one to send its messages to.
  static constexpr char Method_SDKCall[] = "OnAndroidDispatch";
  static constexpr char Channel[] = "TapTap";
  // Automatic page tracking is off because `OpenGame` and `OnDispose` report the page's start and
  // end themselves.
  static constexpr bool PageAutoMode = false;
  static constexpr char pushSecret[] = "";
  // The page that the start and the end are reported for: the engine's one activity.
  static constexpr char Activity_Page[] = "org.libsdl.app.SDLActivity";

  // Null until `Init` and, when the plugin is missing, after it too.
  std::shared_ptr<JavaObject> javaObject;

  void Init() override;
  void OpenGame() override;
  void OnLoginIn(LoginType type, const std::string& openId) override;
  void OnLoginOut() override;
  void OnApplicationStop() override;
  void OnApplicationResume() override;
  void OnDispose() override;
  void ShowAdsSucceed() override;
  void ShowAdsFail() override;
  void OnAdShow() override;
  void OnSignIn() override;

  void OnEvent(const std::string& eventId);
  void OnEvent(const std::string& eventId, const std::string& value);
  void OnEventObject(const std::string& eventId, const std::map<std::string, std::string>& values);
  void OnProfileSignIn(const std::string& userId, const std::string& provider);

 private:
  // The default empty list serves the plugin methods that take no arguments, such as the pause and
  // resume calls.
  void Call(const char* method, const std::vector<JavaArg>& args = {});
};

}  // namespace velmo
