#pragma once

#include "data/messages/codec.h"
#include "data/messages/protocol.h"

// The envelopes in which messages travel, laid out in docs/server.md.
namespace velmo {

// Who sends a request.
struct Identity {
  int uid = 0;
  std::string token;
  int version = Protocol::kClientVersion;

  bool operator==(const Identity&) const = default;
};

struct RequestFrame {
  static constexpr std::size_t kLongestToken = 0xFFFF;  // its length field has two bytes

  UserCmd::Cmd cmd{};
  Identity sender;
  std::string body;
};

struct ReplyFrame {
  static constexpr std::size_t kHeaderSize = 20;

  UserCmd::Cmd cmd{};
  std::string body;
};

// Throws a ProtocolError for a token too long for its length field.
std::string WriteFrame(const RequestFrame& frame);
std::string WriteFrame(const ReplyFrame& frame);

// Nothing unless the bytes are exactly one frame.
std::optional<RequestFrame> ReadRequestFrame(std::string_view bytes);
// Nothing unless the bytes begin with a whole frame.
std::optional<ReplyFrame> ReadReplyFrame(std::string_view bytes);

template <class Message>
std::string WriteRequest(const Identity& sender, const Message& message) {
  return WriteFrame(RequestFrame{Message::kCmd, sender, UserCmd::Serialize(message)});
}

template <class Message>
std::string WriteReply(const Message& message) {
  return WriteFrame(ReplyFrame{Message::kCmd, UserCmd::Serialize(message)});
}

}  // namespace velmo
