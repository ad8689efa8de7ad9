/*
 * Gathers the message types in a list that exists only for the compiler and that codec.cpp expands
 * into its table. A message struct that is left out still compiles, but FindMessageType fails on
 * it at run time.
 */
#pragma once

#include "data/messages/logic_messages.h"
#include "data/messages/login_messages.h"
#include "data/messages/system_messages.h"

namespace velmo::UserCmd {

// Empty, as only its type arguments matter: DescribeAll deduces them from an object passed to it.
template <class... Messages>
struct MessageList {};

using AllMessages =
    MessageList<ResumeInfo, TaskInfo, PlayerData, RetNotice, ReqNotice, RetVersionInfo, ReqVersionInfo,
                RetLogin, ReqLogin, ServerInfo, ServerRecordInfo, RetServerList, ReqServerList,
                RetRegisterUser, ReqRegisterUser, RetHasUUID, ReqHasUUID, RetHasTaptapUUID, ReqHasTaptapUUID,
                RetBindTaptapUUID, ReqBindTaptapUUID, RetLoginGetPhoneCdk, ReqLoginGetPhoneCdk, PlayerInfo,
                RetRoleLogin, ReqRoleLogin, RetArchive, ReqArchive, RetUploadArchive, ReqUploadArchive,
                RetGetReward, ReqGetReward, RetSeavenDay, ReqSeavenDay, RetDropChatOnline, ReqDropChatOnline,
                RetHeartBeat, ReqHeartBeat, RetError, ReqUserMsgInfo, RetErrorMsg, PushMsgInfo, PushMsgList>;

}  // namespace velmo::UserCmd
