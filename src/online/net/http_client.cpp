/*
 * Runs each request as a routine on its own scene object: write the frame, wait for a gap between
 * posts, post, poll once a frame, and hand the reply to the call. Shared keeps what the requests
 * have in common. Both the routine and the time-out end in LoadOver(), and the outcome is told
 * when the object is destroyed.
 */
#include "online/net/http_client.h"

#include <set>

#include "core/debuger.h"
#include "engine/base/type_name.h"
#include "engine/host/time.h"
#include "engine/scene/scene_object.h"
#include "engine/service.h"
#include "online/net/cookies.h"
#include "online/net/message_parse.h"
#include "online/net/net_settings.h"

namespace velmo {
namespace {

using namespace UserCmd;

constexpr double kGapSeconds = 0.101;
constexpr double kTimeOutSeconds = 10;
constexpr double kLingerSeconds = 1;

std::string ShortName(const std::type_info& type) {
  const std::string name(TypeName(type));
  // Without a colon rfind() gives npos, which plus 1 is 0, and the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

void OnErrorReply(const HttpCall& call, const RetError& error) {
  if (call.onErrorReply) call.onErrorReply(error.Code);
  if (error.Code == MsgErrorCode::ErrorCode_Server) Service<NetHooks>().UserUnusualByServer();
}

}  // namespace

struct HttpClient::Shared {
  std::set<std::string> keysInFlight;
  // Starts at the present, so the first request waits for the gap as well.
  double lastSendTime = Time::Real();
  std::string cookie;
  Handle<SceneObject> parent;
};

void HttpClient::Request(Destination destination, HttpCall call, Outcome outcome) {
  Handle<SceneObject>& parent = Service<Shared>().parent;
  if (!parent) parent = SceneObject::Create("httpClient");
  auto& client = SceneObject::Create("~net->" + ShortName(*call.replyType), parent).Add<HttpClient>();
  client.m_outcome = std::move(outcome);
  // Started before the exchange, so waiting for the gap counts towards the time-out.
  client.m_timeOut = client.After(Seconds(kTimeOutSeconds), [&client] { client.LoadOver(); });
  client.StartRoutine(client.Exchange(std::move(destination), std::move(call)));
}

const std::string& HttpClient::SelfCookie() { return Service<Shared>().cookie; }

Routine HttpClient::Exchange(Destination destination, HttpCall call) {
  Shared& shared = Service<Shared>();
  std::optional<std::string> frame = MessageParse::Write(destination.identity, call.cmd, call.writeBody);
  if (!frame) {
    // Nothing has been posted and no key taken yet.
    m_sendCode = HttpSendCode::Error;
    co_return LoadOver();
  }
  if (call.scrambled) MessageParse::Scramble(*frame);
  if (!m_outcome) Log::Info("------------SecretRequest----------Send------{}", frame->size());

  const std::string key = destination.url + std::to_string(static_cast<int>(call.cmd));
  // The same command to the same address is refused while one is out; different commands may
  // overlap. A refused request leaves m_key empty and so can't release the key of the one under
  // way.
  if (!shared.keysInFlight.insert(key).second) {
    m_sendCode = HttpSendCode::RepeatLose;
    co_return;
  }
  m_key = key;
  m_loading = call.needLoading;
  if (m_loading) Guarded(Service<NetHooks>().OnHttpMsgLoadStart);

  while (Time::Real() - shared.lastSendTime < kGapSeconds) co_await EndOfFrame();
  // No co_await lies between the end of the wait and this line, so another waiting routine finds
  // the new time and waits on.
  shared.lastSendTime = Time::Real();
  const WebRequest transfer(destination.url, *frame, call.headers);
  do co_await NextFrame();
  while (!transfer.IsDone());

  ReleaseKey();  // a handler may ask the same again
  Guarded([&] {
    if (!transfer.ErrorText().empty()) return OnTransportError(destination.url, call, transfer.ErrorText());
    if (call.cmd == Cmd::PROTOCOL_ReqLogin) {
      // A reply without headers leaves the last login's line.
      if (const WebRequest::Headers headers = transfer.ResponseHeaders(); !headers.empty())
        shared.cookie = OndraCookies::GetCookieRequestHeader(headers);
    }
    if (transfer.Body().size() == ReplyFrame::kHeaderSize) {
      if (call.scrambled) {
        Log::Info("---OnResult{}", key);
      } else {
        Debuger::Log("---OnResult{0}", key);
      }
    } else if (call.scrambled) {
      Log::Info("---ParseData-----{}", key);
    }
    Dispatch(call, transfer.Body());
  });
  LoadOver();
}

void HttpClient::Dispatch(const HttpCall& call, std::string bytes) {
  // A reply of just a header has no body to unscramble or parse, and the handler gets null.
  if (bytes.size() == ReplyFrame::kHeaderSize) {
    m_sendCode = HttpSendCode::Success;
    return call.takeReply(std::nullopt);
  }
  if (call.scrambled) MessageParse::Unscramble(bytes);
  const std::optional<ReplyFrame> reply = ReadReplyFrame(bytes);
  // m_sendCode keeps its initial TimeOut, and no handler runs.
  if (!reply) return;
  try {
    // Holds for an error reply too, which goes to `onErrorReply` in place of the reply handler. A
    // body that can't be parsed turns it back into TimeOut below.
    m_sendCode = HttpSendCode::Success;
    if (reply->cmd == RetError::kCmd) return OnErrorReply(call, Deserialize<RetError>(reply->body));
    call.takeReply(reply->body);
  } catch (const ProtocolError&) {
    m_sendCode = HttpSendCode::TimeOut;
    Debuger::LogError("[HTTP] 连接或解析出错:ProtoBufError");
  }
}

// Neither of the call's handlers hears of this; the caller learns it from the outcome.
void HttpClient::OnTransportError(const std::string& url, const HttpCall& call, const std::string& error) {
  Debuger::LogError("[HTTP] 获取数据失败：{0}error = : {1}", url, error);
  Debuger::LogError("------------------wwwError-------UserCmd.{0}", ShortName(*call.replyType));
  m_sendCode = HttpSendCode::Error;
  Service<NetHooks>().OnConnectErrorMsg();
}

// Emptying m_key makes a second release harmless: it erases an empty string, which is never a key,
// since keys end in the command's number. A later request that has taken the same key keeps it.
void HttpClient::ReleaseKey() { Service<Shared>().keysInFlight.erase(std::exchange(m_key, {})); }

// A reply that comes in the second after the time-out brings the request here twice.
void HttpClient::LoadOver() {
  ReleaseKey();
  // The exchange pairs each reported start of loading with one end, even if this runs twice.
  if (std::exchange(m_loading, false)) Guarded(Service<NetHooks>().OnHttpMsgLoadOver);
  After(Seconds(kLingerSeconds), [this] { Object().Destroy(); });
  StopRoutine(m_timeOut);
}

// Reports TimeOut unless the exchange has set another code. OnQuit() empties the outcome
// beforehand, hence the check.
void HttpClient::OnDestroy() {
  if (m_outcome) m_outcome(m_sendCode);
}

}  // namespace velmo
