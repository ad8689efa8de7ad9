/*
 * Takes what the servers reply into the preference store and the manager's own fields, and sends
 * progress back. SaveData applies an archive and then announces the change, while SaveToSever
 * collects one and leaves the outcome to OnUploaded, which quits the game on a refusal. A version
 * reply also starts a download of the chat group file, which runs across frames as a routine.
 */
#include "data/player/player_data_manager.h"

#include "core/debuger.h"
#include "core/notification.h"
#include "core/player_utility.h"
#include "core/text/wind_label_manager.h"
#include "core/utility/lorvan_utility.h"
#include "data/config/texts.h"
#include "data/player/archive.h"
#include "engine/engine.h"
#include "engine/host/web_request.h"

namespace velmo {
namespace {

constexpr int kLastRefusal = 5;
constexpr int kFirstRefusalLabel = 103;

void OnUploaded(int state) {
  if (state == 0) Debuger::Log("ReqUploadArchive 上传存档数据成功 ");
  if (state < 1 || state > kLastRefusal) return;
  Engine::Current().Quit();
  // States 1 to 5 map to labels 103 to 107, so state 3 shows 105.
  const std::string& reason = GlobalDefine::LanguageStr(kFirstRefusalLabel + state - 1);
  Log::Warning("{}", reason);  // the toast is gone with the window, a frame later
  if (const auto toast = WindLabelManager::Existing()) toast->PlayText(reason);
}

}  // namespace

void PlayerDataManager::SaveData(const std::optional<UserCmd::PlayerData>& archive) {
  if (!archive) return;
  Archive::Apply(*archive);
  Notification::Push(ResourcesEvent::Refresh);  // the server's balances replace ours on the shown page too
  Debuger::Log("钻石数量： {0}", archive->Diamond);
  Debuger::Log("观看爱的发电广告次数： {0}", archive->LoveAd);
  Debuger::Log("观看额外奖励广告次数： {0}", archive->TaskAd);
  Debuger::Log("完成任务总数： {0}", archive->TaskTotal);
  Debuger::Log("解锁角色数量： {0}", archive->Roles.size());
  Debuger::Log("解锁服装数量： {0}", archive->Coats.size());
}

void PlayerDataManager::SaveToSever() { link.upload(Archive::Collect(), OnUploaded); }

void PlayerDataManager::SaveAuthorize(int level) {
  Debuger::Log("当前测试权限={0}", level);
  LorvanUtility::TestAuthorize() = level;
}

void PlayerDataManager::SaveVipLevel(int level) { Debuger::Log("当前Vip等级={0}", level); }

void PlayerDataManager::SaveDiamond(int total) {
  Debuger::Log("钻石数量： {0}", total);
  // The total replaces the stored balance and is not added to it.
  PlayerUtility::SetInt(GlobalDefine::kKeyDiamond, total);
  Notification::Push(ResourcesEvent::Refresh);
}

void PlayerDataManager::OnGetSrvVersion(const UserCmd::RetVersionInfo& reply) {
  updateUrl = reply.Url.value_or("");
  loveInfoDic = GetQQInofs(reply.QQLove.value_or(""));
  // Ends an earlier download first, so that two do not run side by side.
  link.downloader->StopRoutine(m_groupDownload);
  m_groupDownload = link.downloader->StartRoutine(RequestQQ());
}

void PlayerDataManager::OnRetLogin(const UserCmd::RetLogin& reply) {
  updateUrl = reply.Url.value_or("");
  loveInfoDic = GetQQInofs(reply.QqLove.value_or(""));
}

// Asks again at once until the file arrives, whatever the player does meanwhile.
Routine PlayerDataManager::RequestQQ() {
  while (true) {
    const WebRequest download(link.groupFileUrl);
    // Yields at least once per attempt, so that a request that fails at once cannot hold up the
    // frame.
    do co_await NextFrame();
    while (!download.IsDone());
    if (!download.ErrorText().empty()) continue;
    // An unreadable file leaves the list as it was and still ends the routine; only a failed
    // download is repeated.
    qqInfoDic = ReadGroupFile(download.Body()).value_or(qqInfoDic);
    co_return;
  }
}

}  // namespace velmo
