/*
 * Runs a request's work in the store and turns the outcome into one reply frame, or an error frame
 * if nothing was committed.
 */
#include "server/call.h"

namespace velmo::server {

using UserCmd::MsgErrorCode;
using UserCmd::RetError;

void Call::AnswerFrom(Store& store, std::function<std::string(Records&)> work) const {
  // Both callbacks share the reply, and `answer` is copied, so this Call may be gone before they
  // run.
  const auto reply = std::make_shared<std::string>();
  store.Submit(
      [reply, work = std::move(work)](Records& records) { *reply = work(records); },
      [reply, answer = answer](bool committed) { answer(committed ? std::move(*reply) : Unavailable()); });
}

std::string BadRequest(const std::string& reason) {
  return WriteReply(RetError{MsgErrorCode::ErrorCode_Data, reason});
}

std::string NotLoggedIn() {
  return WriteReply(RetError{MsgErrorCode::ErrorCode_Account, "wrong user id or token"});
}

std::string Unavailable() { return WriteReply(RetError{MsgErrorCode::ErrorCode_Server, "try again later"}); }

}  // namespace velmo::server
