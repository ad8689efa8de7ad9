#pragma once

#include "data/messages/logic_messages.h"
#include "server/call.h"
#include "server/sessions.h"
#include "server/sign_table.h"

namespace velmo::server {

// The logic server: archives, sign-ins and redeem codes, always for the account whose token came with the
// call.
class LogicService {
 public:
  // The store and the sessions outlive it.
  LogicService(std::vector<SignDay> signTable, Store& store, Sessions& sessions);

  // From any thread; never waits. Throws a ProtocolError, without answering, if the body cannot be read.
  void Serve(const Call& call);

 private:
  template <class Request>
  void Transact(const Call& call);

  std::vector<SignDay> m_signTable;
  Store& m_store;
  Sessions& m_sessions;
};

}  // namespace velmo::server
