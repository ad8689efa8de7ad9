#pragma once

#include <functional>

#include "data/messages/frames.h"
#include "data/messages/system_messages.h"
#include "engine/host/web_request.h"

namespace velmo {

// Where a request goes, and as whom.
struct Destination {
  std::string url;
  Identity identity;

  bool operator==(const Destination&) const = default;
};

// How a request ended. An error reply is a success: the request went through.
enum class HttpSendCode { Success, Error, TimeOut, RepeatLose };

// A request and what becomes of its reply, with their types put out of sight. It may be sent more than once.
struct HttpCall {
  // `onReply` is given null for a reply without a body.
  template <class Request, class Handler>
  HttpCall(Request request, Handler onReply)
      : cmd(Request::kCmd),
        replyType(&typeid(typename Request::Reply)),
        writeBody([request = std::move(request)] { return UserCmd::Serialize(request); }),
        takeReply([onReply = std::move(onReply)](std::optional<std::string_view> body) {
          std::optional<typename Request::Reply> reply;
          if (body) reply = UserCmd::Deserialize<typename Request::Reply>(*body);
          onReply(reply ? &*reply : nullptr);
        }) {}

  UserCmd::Cmd cmd;
  const std::type_info* replyType;
  // Both throw a ProtocolError.
  std::function<std::string()> writeBody;
  std::function<void(std::optional<std::string_view> body)> takeReply;

  std::function<void(UserCmd::MsgErrorCode)> onErrorReply;
  WebRequest::Headers headers;
  bool needLoading = true;
  bool scrambled = false;  // our own server does not speak this
};

// What a server answered.
struct HttpInfo {
  static constexpr int kEmptyReply = -1;

  int State = kEmptyReply;  // 0 is success
};

using InfoCallback = std::function<void(const HttpInfo&)>;

}  // namespace velmo
