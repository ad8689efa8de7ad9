/*
 * Walks the task table when a page reports progress, and stores the new figure under a key made of
 * the task's order and the day. A task that reaches its target goes from state 0 to 1, and after
 * the upload it is announced in the chosen language and by the coach.
 */
#include "views/common/daily_tasks.h"

#include "core/player_utility.h"
#include "core/sound/sounds.h"
#include "core/text/wind_label_manager.h"
#include "data/config/small_tables.h"
#include "data/config/texts.h"
#include "data/player/day_key.h"
#include "data/player/player_data_manager.h"

namespace velmo::ViewCommonElement {
namespace {

using namespace GlobalDefine;

void AnnounceFinish(const ConfigDataTask& task, int coachId) {
  const int language = PlayerUtility::GetInt(kLanguageKey, 0);
  if (language == 1) WindLabelManager::instance()->PlayTaskFinish(task.EnglishName);
  if (language == 0) WindLabelManager::instance()->PlayTaskFinish(task.introduce);
  PlaySound(kKeyCv(coachId, "Encourage"));
}

}  // namespace

// Tasks are keyed by their order, which the table keeps equal to their id.
void ProgressTasks(int taskType, int progress, int coachId) {
  const std::string& day = currentData();
  for (int order = 1; order <= ConfigDataTask::order_Dic().Count(); ++order) {
    const ConfigDataTask& task = ConfigDataTask::order_Dic()[order];
    if (task.type != taskType) continue;
    PlayerUtility::SetInt(kKeyTaskProgress(order, day), progress);
    const std::string state = kKeyTaskState(order, day);
    // With a target of 3, progress 2 stops here and 3 goes on; a later 4 is stored too, but stops
    // because the state is already 1, so the notice is not repeated.
    if (progress < task.target || PlayerUtility::GetInt(state, 0) != 0) continue;
    PlayerUtility::SetInt(state, 1);
    PlayerDataManager::Instance().SaveToSever();
    AnnounceFinish(task, coachId);
  }
}

}  // namespace velmo::ViewCommonElement
