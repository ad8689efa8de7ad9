#pragma once

#include "data/messages/logic_messages.h"
#include "online/net/http_call.h"

namespace velmo {

// Keeps the newest archive that the server has not answered yet, and sends it until it has. Uploads go one at
// a time, and only ever to the account that the archive was made under. Which account left one unanswered is
// stored, so that a game quit while the server was away sends it at that account's next login.
class ArchiveUploader {
 public:
  using Action = std::function<void()>;
  using Collect = std::function<UserCmd::PlayerData()>;
  // Given null for a reply without a body.
  using OnReply = std::function<void(const UserCmd::RetUploadArchive*)>;

  // Takes the place of the pending archive and its handler.
  void Offer(Destination destination, UserCmd::PlayerData archive, OnReply onReply);
  // Tries a failed upload again.
  void Retry();
  // For requests whose replies overwrite the device: runs `proceed` once the server has all that the device
  // has, or else, if that fails now, `giveUp`.
  void AfterUpload(Action proceed, Action giveUp = {});
  // Once a frame.
  void Update();

  // The archive outlives its session, because the same player may log in again.
  void EndSession();
  // A pending archive of the same account goes on under the new token; any other is dropped. Without one, an
  // archive that an earlier run left unanswered for this account is collected again from the device.
  void BeginSession(const Destination& destination, const Collect& unsent);
  // At quit. Blocks, but no longer than this.
  void Finish(double seconds);

 private:
  struct Pending {
    Destination destination;
    UserCmd::ReqUploadArchive request;
    OnReply onReply;
    bool sessionEnded = false;
    bool tried = false;
    std::int64_t sentAs = 0;  // the attempt that carries it to this destination
  };
  struct Waiting {
    Action proceed;
    Action giveUp;
  };

  void Send();
  WebRequest::Headers NumberNextAttempt();
  void OnReplied(std::int64_t attempt, const UserCmd::RetUploadArchive* reply);
  void OnEnded(std::int64_t attempt);
  void Answered();

  std::optional<Pending> m_pending;
  std::vector<Waiting> m_waiting;
  std::int64_t m_attempts = 0;
  bool m_out = false;  // the last attempt has not ended
  bool m_due = false;
};

}  // namespace velmo
