/*
 * Passes each received frame to the handler registered for its command, and writes outgoing
 * messages as frames. The subclass supplies the socket client; received frames are taken from it
 * during the update.
 */
#include "online/net/net_stream_way.h"

#include "core/debuger.h"
#include "engine/base/type_name.h"
#include "online/net/message_parse.h"
#include "online/net/net_cmd_type.h"

namespace velmo {

using UserCmd::Cmd;

void NetStreamWay::Clear() {
  DisConnect(true);
  heart.Clear();
}

void NetStreamWay::Post(Cmd cmd, Body body) {
  // The body is serialized only here, and a message that cannot be written is dropped after Write
  // has logged it.
  if (auto frame = MessageParse::Write(identity, cmd, body)) m_client.Send(std::move(*frame));
}

void NetStreamWay::UpdateMsgRec() {
  for (const auto& [frame, surveyId] : m_client.TakeReceived()) {
    // Counted before dispatch, so frames without a handler are included, with their header.
    NetSurveyMgr::Instance().OnReciveMsg(m_transport, surveyId, ReplyFrame::kHeaderSize + frame.body.size());
    Dispatch(frame);
  }
}

void NetStreamWay::Dispatch(const ReplyFrame& frame) {
  const auto found = m_handlers.find(frame.cmd);
  if (found == m_handlers.end()) {
    return Debuger::LogError("[消息] 没有注册的消息：{0}, len:{1}", static_cast<int>(frame.cmd),
                             frame.body.size());
  }
  // Heartbeats are left out, as they would crowd the log.
  if (frame.cmd != Cmd::PROTOCOL_RetHeartBeat) {
    Debuger::Log("S-------->C 客户端接受到数据回调 = {0}-------time = {1}",
                 TypeName(*NetCmdType::GetTypeByCmd(frame.cmd)), Time::Real());
  }
  try {
    const auto handler = found->second;  // it may replace itself
    handler(frame.body);
  } catch (const UserCmd::ProtocolError&) {
    // The frame was whole, so those after it are unharmed.
  }
}

}  // namespace velmo
