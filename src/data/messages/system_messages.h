/*
 * Declares the messages for errors, notices and pushed lists, which name no Reply type, unlike the
 * login and logic requests. The codec numbers members by position, so reordering them changes the
 * wire format.
 */
#pragma once

#include "data/messages/cmd.h"
#include "data/messages/field.h"

namespace velmo::UserCmd {

enum class MsgErrorCode { Success, ErrorCode_Account, ErrorCode_Server, ErrorCode_Data };
enum class MsgType { SystemMsg, ErrorMsg };

// Either server may send this in place of the expected reply.
struct RetError {
  static constexpr Cmd kCmd = Cmd::PROTOCOL_RetError;
  // Code is field 1 with key 8, Msg field 2 with key 18; the static kCmd takes no number.
  MsgErrorCode Code = MsgErrorCode::Success;
  RequiredText<"Msg"> Msg;
};

struct ReqUserMsgInfo {
  static constexpr Cmd kCmd = Cmd::SYSTEM_ReqUserMsgInfo;
  MsgType Type = MsgType::SystemMsg;
  RequiredText<"MsgTitle"> MsgTitle;
  Text MsgText;
};

struct RetErrorMsg {
  static constexpr Cmd kCmd = Cmd::SYSTEM_RetErrorMsg;
  std::uint32_t RetCode = 0;
  std::uint32_t Params = 0;
};

struct PushMsgInfo {
  RequiredText<"Data"> Data;
};

struct PushMsgList {
  static constexpr Cmd kCmd = Cmd::SYSTEM_PushMsgList;
  std::vector<PushMsgInfo> List;
};

}  // namespace velmo::UserCmd
