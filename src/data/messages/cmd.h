/*
 * Gives each command its number on the wire, where a frame carries it as four bytes, so both ends
 * must agree on the values. The frame readers cast the number as it comes, so a Cmd can also hold
 * a value that is not listed here, and code that branches on one has to expect that.
 */
#pragma once

#include <cstdint>

namespace velmo::UserCmd {

// What a frame says that it carries: the message's number in the upper bytes, and 1 or 0 for its family.
enum class Cmd : std::int32_t {
  // 0x101 is message 1 of family 1. Where a request has its reply in this list, the reply is 0x100
  // higher.
  PROTOCOL_ReqLogin = 0x101,
  PROTOCOL_RetLogin = 0x201,
  PROTOCOL_ReqVersionInfo = 0x301,
  PROTOCOL_RetVersionInfo = 0x401,
  PROTOCOL_ReqLoginGetPhoneCdk = 0x501,
  PROTOCOL_RetLoginGetPhoneCdk = 0x601,
  PROTOCOL_ReqServerList = 0x701,
  PROTOCOL_RetServerList = 0x801,
  PROTOCOL_ReqRegisterUser = 0x901,
  PROTOCOL_RetRegisterUser = 0xA01,
  PROTOCOL_ReqHasTaptapUUID = 0xB01,
  PROTOCOL_RetHasTaptapUUID = 0xC01,
  PROTOCOL_ReqBindTaptapUUID = 0xD01,
  PROTOCOL_RetBindTaptapUUID = 0xE01,
  PROTOCOL_ReqHasUUID = 0xF01,
  PROTOCOL_RetHasUUID = 0x1001,
  PROTOCOL_ReqNotice = 0x1101,
  PROTOCOL_RetNotice = 0x1201,
  PROTOCOL_RetError = 0x6301,
  PROTOCOL_ReqRoleLogin = 0x6501,
  PROTOCOL_RetRoleLogin = 0x6601,
  PROTOCOL_ReqArchive = 0xC901,
  PROTOCOL_RetArchive = 0xCA01,
  PROTOCOL_ReqUploadArchive = 0xCB01,
  PROTOCOL_RetUploadArchive = 0xCC01,
  PROTOCOL_ReqGetReward = 0xCD01,
  PROTOCOL_RetGetReward = 0xCE01,
  PROTOCOL_ReqSeavenDay = 0xCF01,
  PROTOCOL_RetSeavenDay = 0xD001,
  PROTOCOL_ReqDropChatOnline = 0x3E401,
  PROTOCOL_RetDropChatOnline = 0x3E501,
  PROTOCOL_ReqHeartBeat = 0x3E601,
  PROTOCOL_RetHeartBeat = 0x3E701,
  // Shares message number 1 with PROTOCOL_ReqLogin; only the low byte tells the two apart.
  SYSTEM_ReqUserMsgInfo = 0x100,
  SYSTEM_RetErrorMsg = 0x300,
  SYSTEM_PushMsgList = 0x400,
};

}  // namespace velmo::UserCmd
