#include "app/game_manager.h"

#include "character/scenery/scenery.h"
#include "core/debuger.h"
#include "core/player_utility.h"
#include "core/text/wind_label_manager.h"
#include "data/config/config_manager.h"
#include "data/config/texts.h"
#include "engine/host/host.h"
#include "engine/host/time.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui.h"

namespace velmo {
namespace {

constexpr int kFrameRate = 60;
constexpr double kSecondPressSeconds = 1;
constexpr int kPressAgainToQuitText = 101;

void ApplyGraphicsPreferences() {
  Scenery::SetPostEffect(PlayerUtility::GetInt(GlobalDefine::kGraphicsPrefKey, 0) == 1);
  Scenery::SetScene(PlayerUtility::GetInt(GlobalDefine::kScenePrefKey, 1));
  Scenery::SetShadow(PlayerUtility::GetInt(GlobalDefine::kShadowPrefKey, 1) == 1);
}

}  // namespace

void GameManager::Describe(FieldList& fields) { fields.Add("uiRoot", uiRoot); }

void GameManager::OnAwake() {
  CurrentHost().SetTargetFrameRate(kFrameRate);
  const glm::ivec2 screen = CurrentHost().ScreenSize();
  if (screen.x * 9 < screen.y * 16) uiRoot->fitWidth = true;
  Debuger::IsShowLog() = Engine::Current().Settings().debugBuild;
}

void GameManager::OnStart() {
  ConfigManager::instance().Init();
  ViewCommonElement::LanguageChangeConfig();
  uiRoot->Object().SetActive(true);
  ApplyGraphicsPreferences();
}

void GameManager::OnUpdate() {
  if (CurrentHost().Kind() == Platform::Android && Input().WentDown(Key::Escape)) OnBackKey();
}

void GameManager::OnBackKey() {
  if (m_returnTime && Time::Now() - *m_returnTime < kSecondPressSeconds) return Engine::Current().Quit();
  m_returnTime = Time::Now();
  WindLabelManager::instance()->PlayText(GlobalDefine::LanguageStr(kPressAgainToQuitText));
}

}  // namespace velmo
