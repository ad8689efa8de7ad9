#pragma once

#include <optional>

#include "data/messages/bytes_stream.h"
#include "data/messages/frames.h"

namespace velmo {

struct NetPacketRecv {
  ReplyFrame frame;
  int surveyId = 0;  // what the traffic statistics count it under
};

// Each takes the next reply off what a socket has received so far; nothing, and it stays, if it has not all
// arrived. A length that is too short for a header, or absurdly long, throws a ProtocolError.
std::optional<NetPacketRecv> CutTcpFrame(BytesStream& received);
std::optional<NetPacketRecv> CutUdpFrame(BytesStream& received);

}  // namespace velmo
