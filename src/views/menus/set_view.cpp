/*
 * Shows a table of settings as rows of level toggles and carries out what is tapped. Each entry of
 * kSettings ties a row to its preference key, default level and apply function, so opening the
 * page and binding the taps are plain loops over the table. The preferences hold the state; the
 * page keeps none of its own.
 */
#include "views/menus/set_view.h"

#include "character/assembly/character_manager.h"
#include "character/face/head_cortrol.h"
#include "character/gyro/gyro_controller.h"
#include "character/scenery/scenery.h"
#include "core/notification.h"
#include "core/player_utility.h"
#include "core/text/localization_mgr.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/control.h"
#include "online/net/net_mgr.h"
#include "online/net/network_updater.h"
#include "online/platform/analytics_mgr.h"
#include "online/platform/sdk_mgr.h"
#include "views/common/toast.h"
#include "views/menus/set_view_toggle.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

using namespace GlobalDefine;

template <SoundsEvent kEvent>
void SetVolume(int level) {
  // The cast comes before the division, or levels 1 and 2 would both become 0; levels 0 to 3 give
  // 0, 1/3, 2/3 and 1.
  Notification::Push(kEvent, static_cast<float>(level) / 3);
}

void SetHeadLook(int level) {
  CharacterManager::instance()->character->Get<HeadCortrol>()->headLook = level == 1;
}

void SetGyroCamera(int level) {
  SceneObject& camera = Camera::Main()->Object();
  camera.Get<GyroController>()->SetEnabled(level == 1);
  if (level == 1) return;
  // With the gyro off, the camera and its parent are turned back to no rotation, or the view would
  // stay at its last tilt.
  camera.SetLocalRotation(kNoRotation);
  camera.Parent()->SetLocalRotation(kNoRotation);
}

// A page takes up its theme and its texts when it is shown.
void ShowAgain(int) { ShowView(ViewType::SetView); }

void SetLanguage(int level) {
  // Neither call is given the level; the tap has already stored it under the language key. The
  // texts are loaded before the page is shown again with them.
  ViewCommonElement::LanguageChangeConfig();
  LocalizationMgr::Instance().LoadLanguage();
  ShowAgain(level);
}

struct Setting {
  const char* row;
  const char* key;
  int defaultLevel;
  void (*apply)(int level);
};

constexpr Setting kSettings[] = {
    {"GraphicsToggleList", kGraphicsPrefKey, 0, [](int level) { Scenery::SetPostEffect(level == 1); }},
    {"BgmToggleList", kMusicVolumePrefKey, 3, SetVolume<SoundsEvent::SetMusicVolume>},
    {"SoundToggleList", kSoundVolumePrefKey, 3, SetVolume<SoundsEvent::SetSoundVolume>},
    {"CvToggleList", kCvVolumePrefKey, 3, SetVolume<SoundsEvent::SetCvVolume>},
    {"CharacterToggleList", kCharacterPrefKey, 1, SetHeadLook},
    {"CameraToggleList", kCameraPrefKey, 0, SetGyroCamera},
    {"UIToggleList", kUIPrefKey, 0, ShowAgain},
    {"SceneToggleList", kScenePrefKey, kSceneStartLevel, Scenery::SetScene},
    {"ShadowToggleList", kShadowPrefKey, kShadowStartLevel,
     [](int level) { Scenery::SetShadow(level == 1); }},
    {"SubtitleToggleList", kSubtitleKey, 0, [](int) {}},
    {"LanguageToggleList", kLanguageKey, 0, SetLanguage},
    {"OutLineToggleList", kOutLineKey, 0, [](int level) { Scenery::SetOutLine(level != 0); }},
};

void PaintStoredLevel(const SceneObject& row, const Setting& setting) {
  const int level = PlayerUtility::GetInt(setting.key, setting.defaultLevel);
  // A stored level that the row has no toggle for is painted as the default; the stored value
  // itself stays as it is.
  const bool listed = level >= 0 && level < std::ssize(SetViewToggle::Row(row));
  SetViewToggle::Paint(row, listed ? level : setting.defaultLevel);
}

}  // namespace

void SetView::BeginShowView(const ViewArgs& args) {
  MenuPage::BeginShowView(args);
  for (const Setting& setting : kSettings) PaintStoredLevel(Object().Require(setting.row), setting);
  Scenery::SetOutLine(PlayerUtility::GetInt(kOutLineKey, 0) != 0);
}

void SetView::BindUIEventListeners() {
  MenuPage::BindUIEventListeners();
  for (const Setting& setting : kSettings) {
    for (int level = 0;
         const Handle<SetViewToggle>& toggle : SetViewToggle::Row(Object().Require(setting.row))) {
      // The reference to the setting stays valid because kSettings is static, while the level is
      // copied since the loop goes on counting. Storing comes before applying: some apply
      // functions show this page again, and it paints its rows from the stored levels.
      OnTap(*toggle->Object().Get<Control>(), [this, &setting, level] {
        PlayerUtility::SetInt(setting.key, level);
        SetViewToggle::Paint(Object().Require(setting.row), level);
        setting.apply(level);
      });
      ++level;
    }
  }
  OnTap("QuitAcountBtn", QuitAcountSucess);
  OnTap("BindTapTapBtn", [] { SDKMgr::Instance().UserBindSDK(); });
}

void SetView::QuitAcountSucess() {
  SDKMgr& login = SDKMgr::Instance();
  login.ClearLoginInfo();
  NetMgr::Instance().Clear();
  NetworkUpdater::instance()->RoleData.reset();
  login.OnLoginOut();
  AnalyticsMgr::Instance().OnLoginOut();
  // The login page comes last, after the login, session and role data of the old account are gone.
  login.ShowLoginView();
}

void SetView::QuitAcountFail() { Toast(116); }

}  // namespace velmo
