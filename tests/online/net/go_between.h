#pragma once

#include <map>
#include <mutex>

#include "server/http_listener.h"
#include "support/protocol_client.h"

namespace velmo {

// Stands between the game and its server: counts the requests, and passes them on unless told otherwise.
class GoBetween {
 public:
  using Cmd = UserCmd::Cmd;

  ~GoBetween() { m_listener.Stop(); }

  std::string Url() const { return m_listener.Url(); }

  void Start(const std::string& serverUrl) {
    m_listener.Start(
        [this, serverUrl](const server::HttpRequest& request, server::HttpListener::Respond respond) {
          const std::optional<RequestFrame> frame = ReadRequestFrame(request.body);
          if (!frame) return respond(FileAnswer());
          const auto pass = [=, cmd = frame->cmd, body = std::string(request.body),
                             number = std::string(request.uploadNumber)] {
            ProtocolClient client(serverUrl);
            client.uploadNumber = number;
            client.Send(ProtocolClient::PathOf(cmd), body);
            respond({.body = client.Receive()});
          };
          const std::scoped_lock lock(m_mutex);
          ++m_counts[frame->cmd];
          m_bodies[frame->cmd] = frame->body;
          if (m_answers.contains(frame->cmd)) return respond(m_answers[frame->cmd]);
          if (m_holding != frame->cmd) return pass();
          m_holding.reset();
          m_held = pass;
        });
  }

  // Answers that command in the server's place, until it is mended.
  void Answer(Cmd cmd, server::HttpResponse response) {
    const std::scoped_lock lock(m_mutex);
    m_answers[cmd] = std::move(response);
  }

  void Break(Cmd cmd) { Answer(cmd, {.status = 500}); }
  // Fails every request that is no frame, such as the chat-group file's, until it is mended.
  void BreakFile() {
    const std::scoped_lock lock(m_mutex);
    m_fileIsBroken = true;
  }

  void Mend() {
    const std::scoped_lock lock(m_mutex);
    m_answers.clear();
    m_fileIsBroken = false;
  }

  // Keeps the next such request back until it is released.
  void Hold(Cmd cmd) {
    const std::scoped_lock lock(m_mutex);
    m_holding = cmd;
  }

  bool IsHolding() {
    const std::scoped_lock lock(m_mutex);
    return m_held != nullptr;
  }

  void Release() {
    const std::scoped_lock lock(m_mutex);
    std::exchange(m_held, {})();
  }

  // The last such request that has come, or an empty one.
  template <class Message>
  Message Last() {
    const std::scoped_lock lock(m_mutex);
    return UserCmd::Deserialize<Message>(m_bodies[Message::kCmd]);
  }

  // How many times the chat-group file has been handed out.
  int FilesGiven() {
    const std::scoped_lock lock(m_mutex);
    return m_filesGiven;
  }

  // How many such requests have come.
  int Count(Cmd cmd) {
    const std::scoped_lock lock(m_mutex);
    return m_counts[cmd];
  }

 private:
  server::HttpResponse FileAnswer() {
    const std::scoped_lock lock(m_mutex);
    if (m_fileIsBroken) return {.status = 500};
    ++m_filesGiven;
    return {.body = R"({"a link": 1})"};
  }

  server::HttpListener m_listener{"127.0.0.1:0", 1};
  std::mutex m_mutex;
  std::map<Cmd, int> m_counts;
  std::map<Cmd, std::string> m_bodies;
  std::map<Cmd, server::HttpResponse> m_answers;
  std::optional<Cmd> m_holding;
  bool m_fileIsBroken = false;
  int m_filesGiven = 0;
  std::function<void()> m_held;
};

}  // namespace velmo
