#include "app/game_manager.h"

#include "app/platform_plug.h"
#include "character/scenery/scenery.h"
#include "core/debuger.h"
#include "core/player_utility.h"
#include "core/text/wind_label_manager.h"
#include "data/config/config_manager.h"
#include "data/config/texts.h"
#include "data/player/player_data_manager.h"
#include "engine/host/host.h"
#include "engine/host/time.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui.h"
#include "online/net/net_mgr.h"
#include "online/net/net_settings.h"
#include "online/net/network_updater.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

constexpr int kFrameRate = 60;
constexpr double kSecondPressSeconds = 1;
constexpr int kPressAgainToQuitText = 101;
constexpr int kServerUnavailableText = 102;

void ApplyGraphicsPreferences() {
  Scenery::SetPostEffect(PlayerUtility::GetInt(GlobalDefine::kGraphicsPrefKey, 0) == 1);
  Scenery::SetScene(PlayerUtility::GetInt(GlobalDefine::kScenePrefKey, 1));
  Scenery::SetShadow(PlayerUtility::GetInt(GlobalDefine::kShadowPrefKey, 1) == 1);
  Scenery::SetOutLine(PlayerUtility::GetInt(GlobalDefine::kOutLineKey, 0) != 0);
}

Date Today() { return LocalDate(static_cast<std::int64_t>(CurrentHost().UnixSeconds())); }

void OnHttpMsgLoadStart() { WindLabelManager::instance()->ShowMask(); }

void OnHttpMsgLoadOver() { WindLabelManager::instance()->HideMask(); }

void HookNetwork() {
  NetHooks& hooks = Service<NetHooks>();
  hooks.OnHttpMsgLoadStart = OnHttpMsgLoadStart;
  hooks.OnHttpMsgLoadOver = OnHttpMsgLoadOver;
  hooks.UserUnusualByServer = [] {
    WindLabelManager::instance()->PlayText(GlobalDefine::LanguageStr(kServerUnavailableText));
  };
  hooks.OnConnectErrorMsg = [] { Log::Error("网络链接错误！！！"); };
}

void Upload() { PlayerDataManager::Instance().SaveToSever(); }

}  // namespace

void GameManager::Describe(FieldList& fields) { fields.Add("uiRoot", uiRoot); }

void GameManager::OnAwake() {
  CurrentHost().SetTargetFrameRate(kFrameRate);
  const glm::ivec2 screen = CurrentHost().ScreenSize();
  if (screen.x * 9 < screen.y * 16) uiRoot->fitWidth = true;
  HookNetwork();
  Object().Add<NetworkUpdater>();
  Debuger::IsShowLog() = Engine::Current().Settings().debugBuild;
  StartPlatform();
}

void GameManager::OnStart() {
  ConfigManager::instance().Init();
  ViewCommonElement::LanguageChangeConfig();
  uiRoot->Object().SetActive(true);
  m_today = Today();
  ApplyGraphicsPreferences();
}

void GameManager::OnUpdate() {
  if (CurrentHost().Kind() == Platform::Android && Input().WentDown(Key::Escape)) OnBackKey();
  FollowDate();
}

// Before a page beyond the way in, there is no progress of this run to keep.
void GameManager::OnPause(bool paused) {
  const Handle<ViewManager> views = ViewManager::Existing();
  if (!paused && views && views->curView() && !OpenLoginView()) Upload();
  TellPlatformOfPause(paused);
}

// The network component comes after this one, and waits for the upload.
void GameManager::OnQuit() { Upload(); }

void GameManager::OnDestroy() {
  SceneSingleton::OnDestroy();
  DisposePlatform();
}

// The server turns the archive's day over when it is asked for it.
void GameManager::FollowDate() {
  const Date today = Today();
  if (std::exchange(m_today, today) == today) return;
  NetMgr::LogicHttp().HttpReqArchive([](const HttpInfo& info) {
    if (info.State == 0) Log::Info("ReqUploadArchive 下载存档数据成功 ");
  });
}

void GameManager::OnBackKey() {
  if (m_returnTime && Time::Now() - *m_returnTime < kSecondPressSeconds) return Engine::Current().Quit();
  m_returnTime = Time::Now();
  WindLabelManager::instance()->PlayText(GlobalDefine::LanguageStr(kPressAgainToQuitText));
}

}  // namespace velmo
