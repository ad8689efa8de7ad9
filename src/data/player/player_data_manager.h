#pragma once

#include <functional>

#include "core/hook.h"
#include "core/singleton.h"
#include "data/messages/login_messages.h"
#include "data/messages/player_data.h"
#include "data/player/chat_groups.h"
#include "engine/scene/component.h"

namespace velmo {

// What the player's state needs of the network, which fills it in.
struct PlayerLink : HookSet {
  // `done` gets the state that the server answered with.
  Hook<void(UserCmd::PlayerData, std::function<void(int state)> done)> upload{this, "PlayerLink.upload"};
  std::string groupFileUrl;
  Handle<Component> downloader;  // runs the download's routine
};

// Takes what the servers send to the device, and the device's progress to the server.
class PlayerDataManager : public Singleton<PlayerDataManager> {
 public:
  PlayerLink link;

  std::string updateUrl;
  ChatGroups qqInfoDic;    // the players' groups, as links
  ChatGroups loveInfoDic;  // the sponsors' groups, as keys

  // The server's copy wins. Without an archive nothing is stored.
  void SaveData(const std::optional<UserCmd::PlayerData>& archive);
  // If the server refuses the upload, the player is told why and the game quits.
  void SaveToSever();
  void SaveAuthorize(int level);
  void SaveVipLevel(int level);
  void SaveDiamond(int total);

  void OnGetSrvVersion(const UserCmd::RetVersionInfo& reply);
  void OnRetLogin(const UserCmd::RetLogin& reply);

 private:
  Routine RequestQQ();

  RoutineId m_groupDownload{};  // one at a time, however often the version is answered
};

}  // namespace velmo
