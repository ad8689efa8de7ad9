#pragma once

#include "data/messages/cmd.h"
#include "data/messages/field.h"

// What the login server, which keeps the accounts, is asked and answers. A State of 0 is success.
namespace velmo::UserCmd {

struct RetNotice {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_RetNotice;
  int NoticeId = 0;  // 0 for none
  RequiredText<"Notice"> Notice;
};

struct ReqNotice {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_ReqNotice;
  using Reply = RetNotice;
  int SpId = 0;  // the distribution channel
};

struct RetVersionInfo {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_RetVersionInfo;
  int Version = 0;          // of the newest client
  RequiredText<"Url"> Url;  // where to get it
  RequiredText<"QQ"> QQ;
  RequiredText<"QQLove"> QQLove;  // the sponsors' chat groups, as "key_weight|key_weight"
};

struct ReqVersionInfo {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_ReqVersionInfo;
  using Reply = RetVersionInfo;
  int SpId = 0;
};

struct RetLogin {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_RetLogin;
  // 2 maintenance, 3 wrong account details, 4 no such account, 5 password too short, 6 wrong password
  int State = 0;
  int UserId = 0;
  RequiredText<"Token"> Token;
  RequiredText<"LogicSvrUrl"> LogicSvrUrl;
  int Version = 0;
  Text Url;
  Text Qq;
  Text QqLove;
};

struct ReqLogin {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_ReqLogin;
  using Reply = RetLogin;
  RequiredText<"Uid"> Uid;  // account name or open id
  Text Cdk;                 // password
  RequiredText<"NickName"> NickName;
  int SpId = 0;
  RequiredText<"Ua"> Ua;  // the device model, percent-encoded
  int Version = 0;
  RequiredText<"HeadUrl"> HeadUrl;
  int Sex = 0;
  Text PhoneNum;
  int LoginType = 0;  // 1 for TapTap, else 0
};

struct ServerInfo {
  int SvrId = 0;
  RequiredText<"Name"> Name;
  int State = 0;
  RequiredText<"SvrUrl"> SvrUrl;
};

struct ServerRecordInfo {
  bool IsLastLogin = false;
  int SvrId = 0;
  int RoleLv = 0;
};

struct RetServerList {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_RetServerList;
  std::vector<ServerInfo> ServerInfos;
  std::vector<ServerRecordInfo> ServerRecordInfos;
};

struct ReqServerList {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_ReqServerList;
  using Reply = RetServerList;
};

struct RetRegisterUser {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_RetRegisterUser;
  int State = 0;  // 1 already registered, 2 unfit password, 3 unfit name
};

struct ReqRegisterUser {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_ReqRegisterUser;
  using Reply = RetRegisterUser;
  RequiredText<"Uid"> Uid;
  Text Pwd;
  int SpId = 0;
  RequiredText<"Ua"> Ua;
  int Version = 0;
  Text PhoneNum;
  int Type = 0;  // 0 own account, 1 TapTap, 2 Xiaomi
};

struct RetHasUUID {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_RetHasUUID;
  int State = 0;  // 0 if the open id has an account
};

struct ReqHasUUID {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_ReqHasUUID;
  using Reply = RetHasUUID;
  RequiredText<"OpenId"> OpenId;
};

struct RetHasTaptapUUID {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_RetHasTaptapUUID;
  int State = 0;  // 0 may be bound, 1 to 5 why not
  Text OpenId;
};

struct ReqHasTaptapUUID {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_ReqHasTaptapUUID;
  using Reply = RetHasTaptapUUID;
  RequiredText<"UId"> UId;
  RequiredText<"OpenId"> OpenId;
};

struct RetBindTaptapUUID {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_RetBindTaptapUUID;
  int State = 0;  // 0 bound, 1 to 5 why not
};

struct ReqBindTaptapUUID {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_ReqBindTaptapUUID;
  using Reply = RetBindTaptapUUID;
  RequiredText<"UId"> UId;
  RequiredText<"OpenId"> OpenId;
};

struct RetLoginGetPhoneCdk {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_RetLoginGetPhoneCdk;
  int State = 0;
};

struct ReqLoginGetPhoneCdk {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_ReqLoginGetPhoneCdk;
  using Reply = RetLoginGetPhoneCdk;
  RequiredText<"PhoneNum"> PhoneNum;
};

}  // namespace velmo::UserCmd
