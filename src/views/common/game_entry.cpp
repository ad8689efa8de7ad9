/*
 * Takes a logged-in player to the first page, and separately offers the version dialog. EnterGame
 * records the first day and the login task before it opens a page, so the home page's red marks
 * already count that task.
 */
#include "views/common/game_entry.h"

#include "character/assembly/character_manager.h"
#include "character/gyro/gyro_controller.h"
#include "core/player_utility.h"
#include "data/player/day_key.h"
#include "data/player/player_data_manager.h"
#include "engine/render/camera.h"
#include "online/net/network_updater.h"
#include "views/dialog/tips_view.h"
#include "views/view_manager.h"

namespace velmo::ViewCommonElement {
namespace {

using namespace GlobalDefine;

void FinishLoginTask() {
  constexpr int kLoginTask = 1;
  const std::string state = kKeyTaskState(kLoginTask, currentData());
  // A state other than 0 is left alone, so logging in again does not overwrite a later state with
  // 1.
  if (PlayerUtility::GetInt(state, 0) != 0) return;
  PlayerUtility::SetInt(state, 1);
  PlayerDataManager::Instance().SaveToSever();
}

}  // namespace

void EnterGame() {
  Log::Info("游戏登陆成功~");
  // Written once: a first day already stored is kept.
  if (PlayerUtility::GetString(kKeyFirstDay).empty()) PlayerUtility::SetString(kKeyFirstDay, currentData());
  FinishLoginTask();
  PlayerUtility::GetInt(kKeyHasAiGraph, 0) != 0 ? GoHome() : ShowView(ViewType::AiGraphView);
  Camera::Main()->Object().Get<GyroController>()->SetEnabled(PlayerUtility::GetInt(kCameraPrefKey, 0) == 1);
}

void GoHome() {
  // The coach comes first, because the home page shows and tags it as it opens.
  CharacterManager::instance()->GenerateFrontCoach();
  ShowView(ViewType::MainView);
}

bool OnCheckUpgradeVersion() {
  if (!NetworkUpdater::instance()->IsNeedUpgradeNewVersion) return false;
  TipsView::Show(LabelledTips(5, "GoToUpdate", "ExitGame"));
  return true;
}

}  // namespace velmo::ViewCommonElement
