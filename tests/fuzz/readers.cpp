/*
 * Turns one byte string into one run of a reader. The first byte indexes a table built from the
 * message list, and a value past its end goes to the frame readers. Input that is refused with
 * ProtocolError passes, while a broken round trip aborts and another exception escapes to the
 * caller.
 */
#include "fuzz/readers.h"

#include <array>
#include <cstdlib>

#include "data/messages/all_messages.h"
#include "online/sockets/p2p_stream.h"
#include "online/sockets/stream_frames.h"

namespace velmo {
namespace {

using namespace UserCmd;

void Require(bool holds) {
  if (!holds) std::abort();
}

// Refusing the input is the one failure that a reader is allowed.
void MayRefuse(auto read) {
  try {
    read();
  } catch (const ProtocolError&) {
  }
}

template <class Message>
void ReadMessage(std::string_view input) {
  std::optional<std::string> written;
  MayRefuse([&] { written = Serialize(Deserialize<Message>(input)); });
  // The first reading may normalise the input, so the comparison is between the first and second
  // writing. It stands outside MayRefuse: refusing bytes that Serialize itself wrote is a failure.
  if (written) Require(Serialize(Deserialize<Message>(*written)) == *written);
}

template <class... Messages>
constexpr std::array<void (*)(std::string_view), sizeof...(Messages)> ReadersOf(MessageList<Messages...>) {
  return {ReadMessage<Messages>...};
}

void ReadFrames(std::string_view input) {
  if (const auto request = ReadRequestFrame(input)) Require(WriteFrame(*request) == input);
  // A reply need not come back byte for byte, but writing it must not make it longer than what was
  // read.
  if (const auto reply = ReadReplyFrame(input)) Require(WriteFrame(*reply).size() <= input.size());
  for (const auto cut : {CutTcpFrame, CutUdpFrame}) {
    MayRefuse([&] {
      BytesStream received(input);
      while (cut(received)) received.DropRead();
    });
  }
  MayRefuse([&] { P2PReadStream(input).ReadDataList<P2PMicInfo>(); });
}

}  // namespace
}  // namespace velmo

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  constexpr auto kMessageReaders = velmo::ReadersOf(velmo::UserCmd::AllMessages());
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  (data[0] < kMessageReaders.size() ? kMessageReaders[data[0]] : velmo::ReadFrames)(input);
  return 0;
}
