/*
 * Packs message bodies into frames and takes them out again. The size of the whole frame, itself
 * included, comes first and then the command. A request goes on with token, version and uid, a
 * reply with unused bytes, and the body ends both. The readers return nothing for bytes that make
 * no complete frame, and they must take the fields in the order in which the writers put them.
 */
#include "data/messages/frames.h"

#include <utility>

#include "data/messages/bytes_stream.h"

namespace velmo {
namespace {

// Size 4, command 4, token length 2, version 4 and uid 4.
constexpr std::size_t kRequestSizeWithoutTexts = 18;
constexpr std::size_t kUnusedReplyBytes = 12;

BytesStream BeginFrame(std::size_t size, UserCmd::Cmd cmd) {
  if (!std::in_range<std::int32_t>(size))
    throw UserCmd::ProtocolError("a frame is too long for its length field");
  BytesStream stream;
  stream.Write(static_cast<std::int32_t>(size));
  stream.Write(static_cast<std::int32_t>(cmd));
  return stream;
}

}  // namespace

std::string WriteFrame(const RequestFrame& frame) {
  BytesStream stream =
      BeginFrame(kRequestSizeWithoutTexts + frame.sender.token.size() + frame.body.size(), frame.cmd);
  stream.WriteStringShort(frame.sender.token);
  stream.Write(frame.sender.version);
  stream.Write(frame.sender.uid);
  return stream.GetUsedBytes() + frame.body;
}

std::string WriteFrame(const ReplyFrame& frame) {
  const BytesStream stream = BeginFrame(ReplyFrame::kHeaderSize + frame.body.size(), frame.cmd);
  return stream.GetUsedBytes() + std::string(kUnusedReplyBytes, '\0') + frame.body;
}

std::optional<RequestFrame> ReadRequestFrame(std::string_view bytes) {
  BytesStream stream(bytes);
  // The length is tested first, as ReadUInt32 throws on fewer than four bytes. The size must match
  // exactly: a token of 3 bytes and a body of 5 make 26.
  if (bytes.size() < kRequestSizeWithoutTexts || stream.ReadUInt32() != bytes.size()) return {};
  RequestFrame frame{.cmd = UserCmd::Cmd{stream.ReadInt32()}};
  const std::size_t tokenSize = stream.ReadUInt16();
  // Keeps the reads below within the bytes, so that none of them throws.
  if (tokenSize > bytes.size() - kRequestSizeWithoutTexts) return {};
  frame.sender.token = stream.ReadBytes(tokenSize);
  frame.sender.version = stream.ReadInt32();
  frame.sender.uid = stream.ReadInt32();
  frame.body = bytes.substr(stream.Pos());
  return frame;
}

std::optional<ReplyFrame> ReadReplyFrame(std::string_view bytes) {
  if (bytes.size() < ReplyFrame::kHeaderSize) return {};
  BytesStream header(bytes.substr(0, ReplyFrame::kHeaderSize));
  const std::size_t size = header.ReadUInt32();
  // Unlike a request, a reply may have more bytes after it, which are left out of the body. The
  // lower bound keeps the subtraction below from wrapping.
  if (size < ReplyFrame::kHeaderSize || size > bytes.size()) return {};
  return ReplyFrame{UserCmd::Cmd{header.ReadInt32()},
                    std::string(bytes.substr(ReplyFrame::kHeaderSize, size - ReplyFrame::kHeaderSize))};
}

}  // namespace velmo
