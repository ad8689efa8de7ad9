/*
 * Brings the game up in order: the lock on the data folder, the engine, the settings and hooks of
 * the parts, a local login server if no address is given, and last the start scene. Each frame
 * then lets the local server read the clock ahead of the engine's own frame.
 */
#include "app/game.h"

#include "app/component_types.h"
#include "core/player_utility.h"
#include "core/text/subtitle_label_manager.h"
#include "data/config/subtitle.h"
#include "data/player/player_data_manager.h"
#include "engine/scene/template.h"
#include "engine/store/preferences.h"

namespace velmo {
namespace {

const std::string* FindSubtitle(int voiceSet, const std::string& clipName, bool english) {
  const TSubtitle* const row = ConfigDataSubtitle::GetItem(voiceSet, clipName);
  if (!row) return nullptr;
  return english ? &row->English : &row->Chinese;
}

// Gives each floor its settings, and what it needs of the floors above it.
void PlugFloorsTogether(const LaunchSettings& settings) {
  AddGameComponents(Service<ComponentTypes>());
  Service<SubtitleSource>().find = FindSubtitle;
  Service<NetSettings>() = settings.net;
  Service<PlatformSettings>() = settings.platform;
  PlayerDataManager::Instance().updateUrl = settings.updateUrl;
  Service<LinkSettings>() = settings.links;
  // Without a language given at launch, the stored one stays.
  if (settings.language) PlayerUtility::SetInt(GlobalDefine::kLanguageKey, *settings.language);
}

}  // namespace

Game::Game(Host& host, const LaunchSettings& settings)
    : m_lock(settings.engine.dataFolder), m_engine(host, settings.engine) {
  PlugFloorsTogether(settings);
  if (settings.net.loginServer.empty()) {
    m_localServer = std::make_unique<LocalServer>(host, settings.engine, settings.net.initialToken);
    // Must follow PlugFloorsTogether, which overwrites NetSettings with the empty address.
    Service<NetSettings>().loginServer = m_localServer->Url();
  }
  Resources().Require<Template>("Prefabs/Scene/Main")->Instantiate().name = "Main";
}

bool Game::SavedEverything() {
  // Flushing first makes the answer cover the changes still waiting.
  Preferences().Flush();
  return !Preferences().Failing();
}

void Game::RunFrame() {
  if (m_localServer) m_localServer->ReadClock();
  m_engine.RunFrame();
}

}  // namespace velmo
