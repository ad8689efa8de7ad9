#include "online/sockets/stream_frames.h"

namespace velmo {
namespace {

constexpr std::size_t kLengthSize = 4;
constexpr std::size_t kSurveyIdSize = 2;
constexpr std::size_t kHeaderAfterLength = ReplyFrame::kHeaderSize - kLengthSize;
constexpr std::size_t kLargestFrame = 1 << 20;

// With its length read, whether the rest is there. If not, the length is put back.
bool HasArrived(BytesStream& received, std::size_t rest, std::size_t shortest) {
  if (rest < shortest || rest > kLargestFrame) throw UserCmd::ProtocolError("a frame's length is absurd");
  if (received.BytesAvailable() >= rest) return true;
  received.SetPos(received.Pos() - kLengthSize);
  return false;
}

ReplyFrame ReadAfterLength(BytesStream& received, std::size_t size) {
  const UserCmd::Cmd cmd{received.ReadInt32()};
  received.ReadBytes(kHeaderAfterLength - sizeof cmd);
  return {cmd, std::string(received.ReadBytes(size - kHeaderAfterLength))};
}

}  // namespace

std::optional<NetPacketRecv> CutTcpFrame(BytesStream& received) {
  if (received.BytesAvailable() < kLengthSize) return {};
  const std::size_t rest = received.ReadUInt32() - kLengthSize;
  if (!HasArrived(received, rest, kHeaderAfterLength)) return {};
  NetPacketRecv packet{ReadAfterLength(received, rest)};
  packet.surveyId = static_cast<int>(packet.frame.cmd);
  return packet;
}

// Here the length has three bytes and a spare one, and does not count itself.
std::optional<NetPacketRecv> CutUdpFrame(BytesStream& received) {
  if (received.BytesAvailable() < kLengthSize) return {};
  const std::size_t rest = received.ReadInt24();
  received.ReadByte();
  if (!HasArrived(received, rest, kSurveyIdSize + kHeaderAfterLength)) return {};
  const int surveyId = received.ReadInt16();
  return NetPacketRecv{ReadAfterLength(received, rest - kSurveyIdSize), surveyId};
}

}  // namespace velmo
