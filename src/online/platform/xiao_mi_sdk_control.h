#pragma once

#include <memory>

#include "online/platform/android_bridge.h"
#include "online/platform/sdk_control.h"

namespace velmo {

// The Xiaomi login, through the Xiaomi plugin: a Xiaomi user new to the user server is registered first. It
// sends login type 0 to both servers, but saves type 2.
class XiaoMiSdkControl : public ASdkControl {
 public:
  static constexpr char kJavaClass[] = "com.dravenlok.xiaomisdk.MISDKMgr";
  static constexpr char Method_Create[] = "InitAndroid";
  static constexpr char Method_Init[] = "MiSDKInit";
  static constexpr char Method_AUA[] = "AlertUserAgreement";
  static constexpr char Method_Login[] = "OnLogin";
  static constexpr char Method_Exit[] = "OnLoginOut";
  static constexpr char Method_SDKCall[] = "OnAndroidDispatch";

  // Nothing when the plugin is missing; then every call to it is skipped.
  std::shared_ptr<JavaObject> javaObject;
  // The page's callback of the last plugin login, which the plugin's answers reach.
  ResultCallback onloginCall;

  void OnQuickEnterGame(int type, std::string openId, std::string token, ResultCallback callback) override;
  void ShowLoginView() override;
  void OnTryLogin(LoginInfo info, ResultCallback callback) override;
  void Init(bool isAddict) override;
  void OnApplicationStop() override {}
  void OnApplicationResume() override {}
  void OnDispose() override {}
  void OnLoginOut() override;
  void OnRegisterSucceed(const LoginInfo& info, ResultCallback callback) override;
  void OnRegisterFail(int code, const LoginInfo& info, ResultCallback callback) override;
  void OnAuthority() override;
  void OnAndroidDispatch(const std::string& msg) override;
  void OnLoginToServer(const LoginInfo& info, ResultCallback uiEvent) override;

 private:
  void InitMiSDK();
  void OnPluginLogin(const std::string& uid);
  void CallPlugin(const char* method, const std::vector<JavaArg>& args = {});
};

}  // namespace velmo
