#include "online/platform/sdk_mgr.h"

#include "core/player_utility.h"
#include "engine/base/log.h"
#include "online/platform/no_sdk_control.h"
#include "online/platform/platform_settings.h"
#include "online/platform/tap_tap_sdk_control.h"
#include "online/platform/xiao_mi_sdk_control.h"

namespace velmo {

void SDKMgr::OnCreate() { m_packType = Service<PlatformSettings>().packType; }

std::unique_ptr<ASdkControl> SDKMgr::GetSdkControl(PackType type) {
  switch (type) {
    case PackType::XiaoMi:
      return std::make_unique<XiaoMiSdkControl>();
    case PackType::TapTap:
      return std::make_unique<TapTapSdkControl>();
    default:
      return std::make_unique<NoSdkControl>();
  }
}

void SDKMgr::Init() {
  control = GetSdkControl(m_packType);
  control->Init(m_isOpenAddict);
  if (PlayerUtility::HasKey(GlobalDefine::kFirst)) return;
  control->ClearLoginInfo();
  PlayerUtility::SetBool(GlobalDefine::kFirst, true);
}

void SDKMgr::OnAuthority() {
  if (control) control->OnAuthority();
}

void SDKMgr::ShowLoginView() {
  if (control) control->ShowLoginView();
}

void SDKMgr::OnTryLogin(LoginInfo info, ResultCallback callback) {
  if (control) control->OnTryLogin(std::move(info), std::move(callback));
}

void SDKMgr::OnTryQuickEnterGame(ResultCallback callback) {
  if (control) control->QuickEnterGame(std::move(callback));
}

void SDKMgr::OnApplicationStop() {
  if (control) control->OnApplicationStop();
}

void SDKMgr::OnApplicationResume() {
  if (control) control->OnApplicationResume();
}

void SDKMgr::OnLoginOut() {
  if (control) control->OnLoginOut();
}

void SDKMgr::ClearCache() {
  if (control) control->ClearCache();
}

void SDKMgr::ClearLoginInfo() {
  if (control) control->ClearLoginInfo();
}

void SDKMgr::UserBindSDK() {
  if (control) control->UserBindSDK();
}

void SDKMgr::OnAndroidDispatch(const std::string& msg) {
  if (control) control->OnAndroidDispatch(msg);
}

void SDKMgr::OnMessage(std::string_view name, const std::any& argument) {
  const auto* const text = std::any_cast<std::string>(&argument);
  if (name == "OnAndroidDispatch" && text) return OnAndroidDispatch(*text);
  Log::Error("SDKMgr 收到了不认识的消息 {}", name);
}

void SDKMgr::OnDispose() {
  Dispose([](SDKMgr& front) {
    if (front.control) front.control->OnDispose();
  });
}

}  // namespace velmo
