/*
 * Holds at most one unanswered archive and drives its upload from Update(). The other calls mostly
 * just mark it as due, so a new attempt waits until the running one has ended; Finish() alone
 * posts directly. Attempts are numbered, which lets late callbacks be told from current ones, and
 * the stored uid is erased once the archive is answered or dropped.
 */
#include "online/net/archive_uploader.h"

#include "core/player_utility.h"
#include "online/net/http_client.h"

namespace velmo {
namespace {

constexpr char kKeyUnsentArchive[] = "UnsentArchiveUid";  // the account, while its archive is unanswered

}  // namespace

using namespace UserCmd;

// The new entry has `sentAs` 0, while attempts count from 1, so the reply to an upload still out
// can't pass for an answer to this archive.
void ArchiveUploader::Offer(Destination destination, PlayerData archive, OnReply onReply) {
  PlayerUtility::SetInt(kKeyUnsentArchive, destination.identity.uid);
  m_pending = {std::move(destination), {std::move(archive)}, std::move(onReply)};
  m_due = true;
}

// Does nothing during an upload; its failure needs a further call.
void ArchiveUploader::Retry() { m_due |= !m_out; }

void ArchiveUploader::AfterUpload(Action proceed, Action giveUp) {
  if (!m_pending) return proceed();
  m_waiting.push_back({std::move(proceed), std::move(giveUp)});
  m_due = true;
}

void ArchiveUploader::Update() {
  if (m_out) return;
  if (m_pending && m_due) return Send();
  // The list is taken out first, because an action may call AfterUpload() again. An archive still
  // pending here means that the attempt failed.
  for (const Waiting& waiting : std::exchange(m_waiting, {})) {
    const Action& next = m_pending ? waiting.giveUp : waiting.proceed;
    if (next) next();
  }
}

void ArchiveUploader::EndSession() {
  m_waiting.clear();
  if (!m_pending) return;
  m_pending->sessionEnded = true;
  m_due = true;
}

void ArchiveUploader::BeginSession(const Destination& destination, const Collect& unsent) {
  if (!m_pending) {
    // If 7 is stored, a login of 7 collects the archive again, while a login of 8 erases the
    // entry.
    const int left = PlayerUtility::GetInt(kKeyUnsentArchive, 0);
    if (left != 0 && left == destination.identity.uid) return Offer(destination, unsent(), {});
    return PlayerUtility::DeleteKey(kKeyUnsentArchive);
  }
  if (m_pending->destination == destination) return;
  if (m_pending->destination.identity.uid != destination.identity.uid) {
    m_pending.reset();
    return PlayerUtility::DeleteKey(kKeyUnsentArchive);
  }
  // Offer() takes its arguments by value, so these are copied before it overwrites m_pending.
  Offer(destination, *m_pending->request.Data, m_pending->onReply);
}

void ArchiveUploader::Finish(double seconds) {
  if (!m_pending) return;
  // An older upload that is still out gets half the time to land first.
  if (m_out) seconds = seconds / 2 + WebRequest::AwaitAll(seconds / 2);
  const auto& [url, identity] = m_pending->destination;
  // Posted without HttpClient, whose routine needs frames to go on. Unless it succeeds, the stored
  // uid stays for the next login.
  const WebRequest last(url, WriteRequest(identity, m_pending->request), NumberNextAttempt());
  WebRequest::AwaitAll(seconds);
  if (last.IsDone() && last.ErrorText().empty()) Answered();
  m_pending.reset();
}

void ArchiveUploader::Send() {
  // Must come before the next line, since it raises m_attempts.
  const WebRequest::Headers headers = NumberNextAttempt();
  const std::int64_t attempt = m_pending->sentAs = m_attempts;
  HttpCall call(m_pending->request, std::bind_front(&ArchiveUploader::OnReplied, this, attempt));
  call.headers = headers;
  // Only a server that could not store the archive is worth asking again.
  call.onErrorReply = [this, attempt](MsgErrorCode code) {
    if (code == MsgErrorCode::ErrorCode_Server) return OnEnded(attempt);
    OnReplied(attempt, nullptr);
  };
  // Attempts that nobody waits for go on behind the player's back.
  call.needLoading = !std::exchange(m_pending->tried, true) || !m_waiting.empty();
  m_out = true;
  m_due = false;
  HttpClient::Request(m_pending->destination, std::move(call),
                      [this, attempt](HttpSendCode) { OnEnded(attempt); });
}

WebRequest::Headers ArchiveUploader::NumberNextAttempt() {
  return {{Protocol::kUploadNumberHeader, std::to_string(++m_attempts)}};
}

void ArchiveUploader::OnReplied(std::int64_t attempt, const RetUploadArchive* reply) {
  OnEnded(attempt);
  if (!m_pending || m_pending->sentAs != attempt) return;
  // A refusal after the session's end only means that a new login has replaced the token.
  if (m_pending->sessionEnded && (!reply || reply->State != 0)) return;
  // Cleared together with the stored uid before the handler runs, because the handler may offer
  // the next archive.
  const Pending answered = *std::exchange(m_pending, std::nullopt);
  Answered();
  if (!answered.sessionEnded && answered.onReply) answered.onReply(reply);
}

// A request ends twice, by its reply and later by its outcome. If attempt 4 has started by the
// time 3's outcome comes, 3 is ignored and 4 still counts as out.
void ArchiveUploader::OnEnded(std::int64_t attempt) {
  if (attempt == m_attempts) m_out = false;
}

void ArchiveUploader::Answered() { PlayerUtility::DeleteKey(kKeyUnsentArchive); }

}  // namespace velmo
