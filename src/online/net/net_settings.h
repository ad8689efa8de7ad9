#pragma once

#include <functional>
#include <string>

#include "data/messages/protocol.h"

namespace velmo {

// A service, which the application fills before the network component is made.
struct NetSettings {
  std::string loginServer;  // scheme, host and port
  std::string fileHost;     // of the chat-group file; the login server if empty
  std::string initialToken = Protocol::kDefaultInitialToken;
  std::string statisticsUrl;
  int spId = 1;  // the distribution channel that every notice, version, login and registration names
};

// A service too: what the connections need shown or told.
struct NetHooks {
  using Hook = std::function<void()>;

  // Around each request during which the player must not touch the page.
  Hook OnHttpMsgLoadStart = [] {};
  Hook OnHttpMsgLoadOver = [] {};
  // A server says that it cannot serve.
  Hook UserUnusualByServer = [] {};
  // No server was reached.
  Hook OnConnectErrorMsg = [] {};
  // The day's sign-in has been granted.
  Hook OnSignIn = [] {};
};

}  // namespace velmo
