#pragma once

#include <functional>
#include <memory>
#include <string>

#include "online/platform/front.h"
#include "online/platform/login_info.h"
#include "online/platform/sdk_control.h"

namespace velmo {

// The login front: the one way from the start-up, the title page, the login pages, the settings page and the
// anti-addiction rules to the account login. It holds the login control of the build's channel, and every
// call does nothing before `Init` has made one. On a scene object named "SDKMgr", to which the Android plugin
// addresses its messages. Main thread only.
class SDKMgr : public Front<SDKMgr> {
 public:
  using ResultCallback = ASdkControl::ResultCallback;
  static constexpr char kObjectName[] = "SDKMgr";

  static std::unique_ptr<ASdkControl> GetSdkControl(PackType type);

  // From the settings, fixed at construction.
  PackType packType() const { return m_packType; }
  bool IsOpenAddict() const { return m_isOpenAddict; }
  // Made by `Init`, and lives as long as the front.
  std::unique_ptr<ASdkControl> control;

  // Once, after the network component and before the advert and analytics fronts. The first run also erases
  // whatever saved login an earlier install left.
  void Init();

  void OnAuthority();
  // Opens the channel's login page.
  void ShowLoginView();
  // `callback` gets at most one result: see `ASdkControl`.
  void OnTryLogin(LoginInfo info, ResultCallback callback);
  // With the saved login, or the channel's login page when there is none.
  void OnTryQuickEnterGame(ResultCallback callback);
  void OnApplicationStop();
  void OnApplicationResume();
  void OnLoginOut();
  void ClearCache();
  void ClearLoginInfo();
  void UserBindSDK();
  // What the Android plugin says.
  void OnAndroidDispatch(const std::string& msg);

  // At the start-up object's destruction: ends the control and the front's object.
  static void OnDispose();

 private:
  void OnCreate() override;
  void OnMessage(std::string_view name, const std::any& argument) override;

  PackType m_packType = PackType::TapTap;
  bool m_isOpenAddict = true;
};

}  // namespace velmo
