#include "app/game_manager.h"

#include "app/platform_plug.h"
#include "app/read_streaming_assets.h"
#include "app/upward_hooks.h"
#include "character/scenery/scenery.h"
#include "core/debuger.h"
#include "core/player_utility.h"
#include "core/text/localization_mgr.h"
#include "core/text/wind_label_manager.h"
#include "data/config/clothes_mgr.h"
#include "data/config/config_manager.h"
#include "data/config/texts.h"
#include "data/player/player_data_manager.h"
#include "engine/host/host.h"
#include "engine/host/time.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/store/preferences.h"
#include "engine/ui/ui.h"
#include "online/net/net_mgr.h"
#include "online/net/net_settings.h"
#include "online/net/network_updater.h"
#include "online/platform/analytics_mgr.h"
#include "views/title/first_view.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

constexpr int kFrameRate = 60;
constexpr double kSecondPressSeconds = 1;
constexpr int kPressAgainToQuitText = 101;
constexpr int kServerUnavailableText = 102;
constexpr float kFailedSaveSeconds = 5;

void ApplyGraphicsPreferences() {
  using namespace GlobalDefine;
  Scenery::SetPostEffect(PlayerUtility::GetInt(kGraphicsPrefKey, 0) == 1);
  Scenery::SetScene(PlayerUtility::GetInt(kScenePrefKey, kSceneStartLevel));
  Scenery::SetShadow(PlayerUtility::GetInt(kShadowPrefKey, kShadowStartLevel) == 1);
  Scenery::SetOutLine(PlayerUtility::GetInt(kOutLineKey, 0) != 0);
}

Date Today() { return LocalDate(static_cast<std::int64_t>(CurrentHost().UnixSeconds())); }

// While a request is out the current page does not answer; whichever page is current when it ends answers
// again.
void OnHttpMsgLoadStart() {
  WindLabelManager::instance()->ShowMask();
  if (const Handle<ViewManager> pages = ViewManager::Existing(); pages && pages->curView())
    pages->curView()->UnbindUIEvent();
}

void OnHttpMsgLoadOver() {
  WindLabelManager::instance()->HideMask();
  if (const Handle<ViewManager> pages = ViewManager::Existing(); pages && pages->curView())
    pages->curView()->BindUIEvent();
}

void HookNetwork() {
  NetHooks& hooks = Service<NetHooks>();
  hooks.OnHttpMsgLoadStart = OnHttpMsgLoadStart;
  hooks.OnHttpMsgLoadOver = OnHttpMsgLoadOver;
  hooks.UserUnusualByServer = [] {
    WindLabelManager::instance()->PlayText(GlobalDefine::LanguageStr(kServerUnavailableText));
  };
  hooks.OnConnectErrorMsg = [] { Log::Error("网络链接错误！！！"); };
  hooks.OnSignIn = [] { AnalyticsMgr::Instance().OnSignIn(); };
}

// Before a page beyond the way in, there is no progress of this run to keep: the archive on the device is not
// the player's until the login brings it.
void UploadIfPlaying() {
  const Handle<ViewManager> views = ViewManager::Existing();
  if (views && views->curView() && !OpenLoginView()) PlayerDataManager::Instance().SaveToSever();
}

}  // namespace

void GameManager::Describe(FieldList& fields) { fields.Add("uiRoot", uiRoot); }

void GameManager::OnAwake() {
  CurrentHost().SetTargetFrameRate(kFrameRate);
  const glm::ivec2 screen = CurrentHost().ScreenSize();
  if (screen.x * 9 < screen.y * 16) uiRoot->fitWidth = true;
  HookNetwork();
  Object().Add<NetworkUpdater>();
  Object().Get<ReadStreamingAssets>()->onProgress = [](float share) {
    if (const Handle<FirstView> title = FirstView::Instance()) title->SetProgress(share);
  };
  Debuger::IsShowLog() = Engine::Current().Settings().debugBuild;
  StartPlatform();
  RequireFilledHooks();
}

void GameManager::OnStart() {
  ConfigManager::instance().Init();
  ViewCommonElement::LanguageChangeConfig();
  uiRoot->Object().SetActive(true);
  ViewManager::instance()->ShowView(ViewType::FirstView);
  m_today = Today();
  ApplyGraphicsPreferences();
}

void GameManager::OnUpdate() {
  if (CurrentHost().Kind() == Platform::Android && Input().WentDown(Key::Escape)) OnBackKey();
  FollowDate();
  TellOfFailedSave();
}

void GameManager::OnPause(bool paused) {
  if (!paused) UploadIfPlaying();
  TellPlatformOfPause(paused);
}

// What was earned since the last upload, say in the middle of a workout, would be lost to the next login. The
// network component comes after this one, and waits for the upload.
void GameManager::OnQuit() { UploadIfPlaying(); }

void GameManager::OnDestroy() {
  SceneSingleton::OnDestroy();
  ClothesMgr::Instance().OnDestroy();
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

// Once each time the data folder stops taking changes, say when it fills up. The game plays on.
void GameManager::TellOfFailedSave() {
  const bool failing = Preferences().Failing();
  if (failing && !std::exchange(m_toldOfFailedSave, true))
    WindLabelManager::instance()->PlayText(Localized("SaveFailed"), kFailedSaveSeconds);
  if (!failing) m_toldOfFailedSave = false;
}

void GameManager::OnBackKey() {
  if (m_returnTime && Time::Now() - *m_returnTime < kSecondPressSeconds) return Engine::Current().Quit();
  m_returnTime = Time::Now();
  WindLabelManager::instance()->PlayText(GlobalDefine::LanguageStr(kPressAgainToQuitText));
}

}  // namespace velmo
