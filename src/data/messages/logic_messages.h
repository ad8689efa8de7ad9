#pragma once

#include "data/messages/cmd.h"
#include "data/messages/player_data.h"

// What the logic server, which keeps the archives, is asked and answers. A State of 0 is success.
namespace velmo::UserCmd {

// No sign-in counts that is older: 2022-01-25 00:00 at UTC+8.
inline constexpr std::int64_t kSignStartTime = 1'643'040'000;

struct PlayerInfo {
  int UserId = 0;
  RequiredText<"NickName"> NickName;
  RequiredText<"HeadUrl"> HeadUrl;
  int Sex = 0;
  int Level = 0;
  int RoleId = 0;
  int CardId = 0;
};

struct RetRoleLogin {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_RetRoleLogin;
  int State = 0;
  int SysTime = 0;  // Unix seconds
  std::optional<PlayerInfo> MyInfo;
  std::optional<PlayerData> Data;
  int Authorize = 0;  // 1 grants test rights
  int VipLevel = 0;
  std::vector<std::int64_t> SeavenDays;  // when the player signed in, in Unix seconds
};

struct ReqRoleLogin {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_ReqRoleLogin;
  using Reply = RetRoleLogin;
  RequiredText<"Uid"> Uid;  // account name or open id
  int LoginType = 0;
};

struct RetArchive {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_RetArchive;
  int State = 0;
  Required<PlayerData, "Data"> Data;
  int Authorize = 0;
  int VipLevel = 0;
};

struct ReqArchive {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_ReqArchive;
  using Reply = RetArchive;
};

struct RetUploadArchive {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_RetUploadArchive;
  int State = 0;  // 1 to 5 are refusals on which the game quits
  int Authorize = 0;
  int VipLevel = 0;
};

struct ReqUploadArchive {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_ReqUploadArchive;
  using Reply = RetUploadArchive;
  Required<PlayerData, "Data"> Data;
};

struct RetGetReward {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_RetGetReward;
  int State = 0;   // 1 already used, 2 no such code
  int Coin = 0;    // the new diamond total
  int Reward = 0;  // the diamonds granted
  int Type = 0;
  int Authorize = 0;
  int VipLevel = 0;
  std::vector<int> Coats;  // costumes granted
  std::vector<int> Roles;  // coaches granted
};

struct ReqGetReward {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_ReqGetReward;
  using Reply = RetGetReward;
  RequiredText<"Cdkey"> Cdkey;
};

struct RetSeavenDay {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_RetSeavenDay;
  int State = 0;     // 1 refused
  int GotState = 0;  // 1 for diamonds, anything else for the coach Role
  std::vector<std::int64_t> SeavenDays;
  int Role = 0;
  Required<PlayerData, "Data"> Data;  // with the reward in it
};

struct ReqSeavenDay {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_ReqSeavenDay;
  using Reply = RetSeavenDay;
  std::int64_t SignStartTime = 0;
};

struct RetDropChatOnline {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_RetDropChatOnline;
};

struct ReqDropChatOnline {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_ReqDropChatOnline;
  using Reply = RetDropChatOnline;
};

struct RetHeartBeat {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_RetHeartBeat;
  int SysTime = 0;
};

struct ReqHeartBeat {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_ReqHeartBeat;
  using Reply = RetHeartBeat;
};

}  // namespace velmo::UserCmd
