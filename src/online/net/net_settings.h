#pragma once

#include <string>

#include "core/hook.h"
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

// A service too: what the connections need shown or told. The application fills every hook.
struct NetHooks : HookSet {
  // Around each request during which the player must not touch the page.
  Hook<void()> OnHttpMsgLoadStart{this, "NetHooks.OnHttpMsgLoadStart"};
  Hook<void()> OnHttpMsgLoadOver{this, "NetHooks.OnHttpMsgLoadOver"};
  // A server says that it cannot serve.
  Hook<void()> UserUnusualByServer{this, "NetHooks.UserUnusualByServer"};
  // No server was reached.
  Hook<void()> OnConnectErrorMsg{this, "NetHooks.OnConnectErrorMsg"};
  // The day's sign-in has been granted.
  Hook<void()> OnSignIn{this, "NetHooks.OnSignIn"};
};

}  // namespace velmo
