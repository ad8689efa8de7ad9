/*
 * Builds request frames, and scrambles or restores them in place while the length at their head
 * stays readable.
 */
#include "online/net/message_parse.h"

#include "core/debuger.h"
#include "online/net/net_survey_util.h"

namespace velmo::MessageParse {
namespace {

// No secret: scrambling only keeps a frame from being read at a glance.
constexpr NetSurveyUtil::Permutation kFrameKey{5, 2, 7, 0, 3, 6, 1, 4};

// The minimum keeps the offset inside the string: a 20-byte frame gives its last 16 bytes, a
// 3-byte one an empty span.
std::span<char> AfterLength(std::string& frame) {
  return std::span(frame).subspan(std::min(frame.size(), sizeof(std::int32_t)));
}

}  // namespace

std::optional<std::string> Write(const Identity& sender, UserCmd::Cmd cmd,
                                 const std::function<std::string()>& writeBody) {
  try {
    // The body is made inside the try, so a ProtocolError thrown by `writeBody` also ends in an
    // empty result.
    return WriteFrame(RequestFrame{cmd, sender, writeBody()});
  } catch (const UserCmd::ProtocolError& error) {
    Debuger::LogError("[消息] protobuf序列化失败:{0}", error.what());
    return {};
  }
}

void Scramble(std::string& frame) { NetSurveyUtil::Encrypt(AfterLength(frame), kFrameKey); }
void Unscramble(std::string& frame) { NetSurveyUtil::Decrypt(AfterLength(frame), kFrameKey); }

}  // namespace velmo::MessageParse
