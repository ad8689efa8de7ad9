#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/messages/cmd.h"
#include "engine/base/error.h"

// Messages to and from the protocol-buffers wire format. Keeps no state, so any thread may use it.
namespace velmo::UserCmd {

// Bytes that are no message or frame, or a message that cannot be written.
struct ProtocolError : Error {
  using Error::Error;
};

// One row of the table of all messages, which keeps the codec's templates in one source file.
struct MessageType {
  const std::type_info* type;
  std::optional<Cmd> cmd;  // none for a record that only travels inside other messages
  std::string (*write)(const void* message);
  void (*read)(std::string_view bytes, void* message);
};

std::span<const MessageType> MessageTypes();
// Fails for a type that is not in AllMessages.
const MessageType& FindMessageType(const std::type_info& type);

template <class Message>
const MessageType& TypeOf() {
  static const MessageType& type = FindMessageType(typeid(Message));
  return type;
}

template <class Message>
std::string Serialize(const Message& message) {
  return TypeOf<Message>().write(&message);
}

template <class Message>
Message Deserialize(std::string_view bytes) {
  Message message;
  TypeOf<Message>().read(bytes, &message);
  return message;
}

}  // namespace velmo::UserCmd
