#pragma once

#include "engine/scene/component.h"
#include "online/net/http_call.h"

namespace velmo {

// One request, on an object of its own that goes a second after the request has ended. Posts are spaced out,
// a command that is already on its way to the same address is refused, and after ten seconds of game time the
// request is given up.
class HttpClient : public Component {
 public:
  using Outcome = std::function<void(HttpSendCode)>;

  // `outcome` is told when the object goes, unless the game quits first.
  static void Request(Destination destination, HttpCall call, Outcome outcome = {});
  // The cookie header that was made of the last login's reply; empty before that.
  static const std::string& SelfCookie();

 private:
  struct Shared;

  void OnQuit() override { m_outcome = {}; }
  void OnDestroy() override;

  Routine Exchange(Destination destination, HttpCall call);
  void Dispatch(const HttpCall& call, std::string bytes);
  void OnTransportError(const std::string& url, const HttpCall& call, const std::string& error);
  void ReleaseKey();
  void LoadOver();

  Outcome m_outcome;
  HttpSendCode m_sendCode = HttpSendCode::TimeOut;
  std::string m_key;  // while this request owns it
  bool m_loading = false;
  RoutineId m_timeOut{};
};

}  // namespace velmo
