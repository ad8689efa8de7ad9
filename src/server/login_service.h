#pragma once

#include "data/messages/login_messages.h"
#include "server/call.h"
#include "server/guess_throttle.h"
#include "server/server_options.h"
#include "server/sessions.h"
#include "server/worker_pool.h"

namespace velmo::server {

// The login server: version, notice, accounts and their binding to platform open ids.
class LoginService {
 public:
  // All three outlive it.
  LoginService(const ServerOptions& options, Store& store, Sessions& sessions);

  // From any thread; never waits. Throws a ProtocolError, without answering, if the body cannot be read.
  void Serve(const Call& call);

 private:
  void Register(const Call& call, const UserCmd::ReqRegisterUser& request);
  void AddAccount(const Call& call, const std::string& name, const std::string& passwordHash);
  void LogIn(const Call& call, const UserCmd::ReqLogin& request);
  void CheckPassword(const Call& call, const Account& account, const std::string& password);
  // Forgives the caller's guesses too, after a password.
  void BeginSession(const Call& call, int account, bool afterPassword = false);
  void FindOpenId(const Call& call, const std::string& openId);
  template <class Request>
  void Bind(const Call& call);
  int BindingObstacle(Records& records, const Account& account, const std::string& name,
                      const std::string& openId) const;

  // Passwords are hashed on the pool, so that they hold up neither connections nor the database.
  void OnPool(const Call& call, double delaySeconds, std::function<void()> job);
  UserCmd::RetLogin LoginReply(int state) const;
  std::string LogicUrl() const;

  const ServerOptions& m_options;
  Store& m_store;
  Sessions& m_sessions;
  WorkerPool m_pool;
};

}  // namespace velmo::server
