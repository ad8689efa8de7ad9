#pragma once

#include <algorithm>

#include "data/messages/codec.h"

// Between command ids and the types of their messages.
namespace velmo::NetCmdType {

// Null for an unknown command.
inline const std::type_info* GetTypeByCmd(UserCmd::Cmd cmd) {
  const auto types = UserCmd::MessageTypes();
  const auto found = std::ranges::find(types, cmd, &UserCmd::MessageType::cmd);
  return found == types.end() ? nullptr : found->type;
}

// The login request's for a message without a command.
inline UserCmd::Cmd GetCmdByType(const std::type_info& type) {
  return UserCmd::FindMessageType(type).cmd.value_or(UserCmd::Cmd::PROTOCOL_ReqLogin);
}

}  // namespace velmo::NetCmdType
