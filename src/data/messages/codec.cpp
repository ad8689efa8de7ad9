/*
 * Builds the table that leads from a message's type to its reader and writer. Describe wraps the
 * templates in plain function pointers over void*, so the object passed must be of the row's own
 * type; Serialize and Deserialize see to that by finding the row through TypeOf.
 */
#include "data/messages/codec.h"

#include <algorithm>
#include <array>

#include "data/messages/all_messages.h"
#include "data/messages/wire_reader.h"
#include "data/messages/wire_writer.h"
#include "engine/base/type_name.h"

namespace velmo::UserCmd {
namespace {

template <class Message>
constexpr MessageType Describe() {
  MessageType row{
      .type = &typeid(Message),
      .write = [](const void* message) { return wire::Write(*static_cast<const Message*>(message)); },
      .read = [](std::string_view bytes,
                 void* message) { wire::Reader(bytes).ReadAll(*static_cast<Message*>(message)); }};
  if constexpr (requires { Message::kCmd; }) row.cmd = Message::kCmd;
  return row;
}

template <class... Messages>
constexpr auto DescribeAll(MessageList<Messages...>) {
  return std::array{Describe<Messages>()...};
}

// Built at compile time, so it is ready before any dynamic initialization asks for a type.
constexpr auto kTypes = DescribeAll(AllMessages());

}  // namespace

std::span<const MessageType> MessageTypes() { return kTypes; }

const MessageType& FindMessageType(const std::type_info& type) {
  // Compares the type_info objects and not their addresses, which may differ for one type.
  const auto found = std::ranges::find_if(kTypes, [&](const MessageType& row) { return *row.type == type; });
  if (found == kTypes.end()) Fail("{} is not among the messages", TypeName(type));
  return *found;
}

}  // namespace velmo::UserCmd
