/*
 * Carries out a player's commands on the archives, sign-ins and redeem codes in the store. Serve
 * picks the request type by command number; Transact reads the body, checks the session in a
 * transaction and calls the Answer overload for that type. An Answer gets its data through a Visit
 * and returns the finished reply, so the session check, the reading and the saving share one
 * transaction.
 */
#include "server/logic_service.h"

#include <algorithm>
#include <limits>

#include "engine/base/date.h"

namespace velmo::server {
namespace {

using namespace UserCmd;

// A number has meaning only in its own reply: 1 is an ended session for an upload, a used code for
// a redemption and a refusal for a sign-in.
constexpr int kSessionEnded = 1;
constexpr int kCodeUsed = 1;
constexpr int kNoSuchCode = 2;
constexpr int kSignInRefused = 1;
constexpr int kGotDiamonds = 1;
constexpr int kGotCoach = 2;
constexpr int kDiamondsForOwnedCoach = 100;

// A logged-in player's request, inside its transaction.
struct Visit {
  Records& records;
  const Account& account;
  const std::vector<SignDay>& signTable;
  std::int64_t now;
  std::int64_t uploadNumber;

  int Time() const { return static_cast<int>(now); }
};

void AddDiamonds(PlayerData& archive, int diamonds) {
  // Stops at the largest int instead of overflowing: with 2147483600 held, a gift of 100 adds 47.
  // The subtraction needs a balance of 0 or more, which the upload check insists on.
  archive.Diamond += std::min(diamonds, std::numeric_limits<int>::max() - archive.Diamond);
}

// False if it was unlocked already.
bool Unlock(std::vector<int>& unlocked, int id) {
  if (std::ranges::count(unlocked, id) > 0) return false;
  unlocked.push_back(id);
  return true;
}

// The client takes its day from the archive's time, so the two turn over together.
PlayerData TodaysArchive(const Visit& visit) {
  // This is a copy, so the new day lasts only if the caller saves it. A refused sign-in does not,
  // and the next call here starts the day afresh.
  PlayerData archive = visit.records.Archive(visit.account.id);
  if (LocalDate(archive.UpTime) != LocalDate(visit.now)) {
    archive.DayLoveAd = archive.TrainDayTime = archive.TrainDayCount = 0;
    archive.TaskInfos.clear();
    archive.Tasks.clear();
  }
  archive.UpTime = visit.Time();
  return archive;
}

PlayerData Download(const Visit& visit) {
  PlayerData archive = TodaysArchive(visit);
  visit.records.SaveArchive(visit.account.id, archive);
  return archive;
}

std::string Answer(const Visit& visit, const ReqHeartBeat&) { return WriteReply(RetHeartBeat{visit.Time()}); }

std::string Answer(const Visit&, const ReqDropChatOnline&) { return WriteReply(RetDropChatOnline{}); }

std::string Answer(const Visit& visit, const ReqRoleLogin&) {
  const Account& account = visit.account;
  return WriteReply(
      RetRoleLogin{.SysTime = visit.Time(),
                   .MyInfo = PlayerInfo{.UserId = account.id, .NickName = account.name, .HeadUrl = ""},
                   .Data = Download(visit),
                   .Authorize = account.testRights,
                   .SeavenDays = visit.records.SignIns(account.id)});
}

std::string Answer(const Visit& visit, const ReqArchive&) {
  return WriteReply(RetArchive{.Data = Download(visit), .Authorize = visit.account.testRights});
}

std::string Answer(const Visit& visit, const ReqUploadArchive& request) {
  if (!request.Data) return BadRequest("the upload holds no archive");
  if (request.Data->Diamond < 0 || request.Data->Gold < 0) return BadRequest("a balance is negative");
  // Upload numbers may repeat but not go down; one of 0 or less counts as none and skips the
  // check. With 7 stored, 6 is refused, while 7, 8 and 0 are saved.
  const std::int64_t last = visit.account.lastUploadNumber;
  if (visit.uploadNumber > 0 && visit.uploadNumber < last) return BadRequest("a later upload came first");

  // An upload without a number keeps the stored one, or an older upload could pass after it.
  visit.records.SaveUpload(visit.account.id, *request.Data, std::max(visit.uploadNumber, last));
  return WriteReply(RetUploadArchive{.Authorize = visit.account.testRights});
}

std::string Answer(const Visit& visit, const ReqGetReward& request) {
  const std::string text = request.Cdkey.value_or("");
  const std::optional<RedeemCode> code = visit.records.FindCode(text);
  if (!code || code->used) return WriteReply(RetGetReward{.State = code ? kCodeUsed : kNoSuchCode});

  const Gift& gift = code->gift;
  // Not TodaysArchive: UpTime stays as it was, so a change of day is still noticed at the next
  // download.
  PlayerData archive = visit.records.Archive(visit.account.id);
  AddDiamonds(archive, gift.diamonds);
  for (const int costume : gift.costumes) Unlock(archive.Coats, costume);
  for (const int coach : gift.coaches) Unlock(archive.Roles, coach);
  visit.records.SaveArchive(visit.account.id, archive);
  visit.records.UseCode(text, visit.account.id);
  if (gift.testRights) visit.records.GrantTestRights(visit.account.id);
  // The account was read before the grant, so the reply has to state new rights itself.
  return WriteReply(RetGetReward{.Coin = archive.Diamond,
                                 .Reward = gift.diamonds,
                                 .Authorize = gift.testRights ? 1 : visit.account.testRights,
                                 .Coats = gift.costumes,
                                 .Roles = gift.coaches});
}

std::string Answer(const Visit& visit, const ReqSeavenDay&) {
  RetSeavenDay reply{.SeavenDays = visit.records.SignIns(visit.account.id), .Data = TodaysArchive(visit)};
  std::vector<std::int64_t>& times = reply.SeavenDays;
  // Sign-ins are counted against the table, not dated, so a missed day loses no reward. A clock
  // set back to an earlier day is refused like a second sign-in.
  if (times.size() >= visit.signTable.size() ||
      (!times.empty() && LocalDate(times.back()) >= LocalDate(visit.now))) {
    reply.State = kSignInRefused;
    return WriteReply(reply);
  }

  const SignDay& day = visit.signTable[times.size()];
  // The order matters: Unlock runs only on a day without diamonds, and a coach owned already falls
  // through to the 100 diamonds below.
  if (day.diamonds == 0 && Unlock(reply.Data->Roles, day.coach)) {
    reply.GotState = kGotCoach;
    reply.Role = day.coach;
  } else {
    reply.GotState = kGotDiamonds;
    AddDiamonds(*reply.Data, day.diamonds > 0 ? day.diamonds : kDiamondsForOwnedCoach);
  }
  times.push_back(visit.now);
  visit.records.AddSignIn(visit.account.id, visit.now);
  visit.records.SaveArchive(visit.account.id, *reply.Data);
  return WriteReply(reply);
}

}  // namespace

LogicService::LogicService(std::vector<SignDay> signTable, Store& store, Sessions& sessions)
    : m_signTable(std::move(signTable)), m_store(store), m_sessions(sessions) {}

void LogicService::Serve(const Call& call) {
  switch (call.frame.cmd) {
    case ReqHeartBeat::kCmd:
      // A session checked a moment ago spares the heartbeat its transaction; one with a body goes
      // the long way, where the body is read.
      if (call.frame.body.empty() && m_sessions.WasJustChecked(call.frame.sender, call.now)) {
        return call.answer(WriteReply(RetHeartBeat{static_cast<int>(call.now)}));
      }
      return Transact<ReqHeartBeat>(call);
    case ReqRoleLogin::kCmd:
      return Transact<ReqRoleLogin>(call);
    case ReqArchive::kCmd:
      return Transact<ReqArchive>(call);
    case ReqUploadArchive::kCmd:
      return Transact<ReqUploadArchive>(call);
    case ReqGetReward::kCmd:
      return Transact<ReqGetReward>(call);
    case ReqSeavenDay::kCmd:
      return Transact<ReqSeavenDay>(call);
    case ReqDropChatOnline::kCmd:
      return Transact<ReqDropChatOnline>(call);
    default:
      return call.answer(BadRequest("the logic server has no such command"));
  }
}

template <class Request>
void LogicService::Transact(const Call& call) {
  // The body is read while the capture is built, on the caller's thread, so a ProtocolError leaves
  // Serve before any work is handed over. The rest is copied, since the work may outlast the call.
  call.AnswerFrom(m_store, [this, sender = call.frame.sender, now = call.now, number = call.uploadNumber,
                            request = call.Read<Request>()](Records& records) {
    const std::optional<Account> account = m_sessions.Check(records, sender, now);
    if (account) return Answer({records, *account, m_signTable, now, number}, request);
    return std::is_same_v<Request, ReqUploadArchive> ? WriteReply(RetUploadArchive{kSessionEnded})
                                                     : NotLoggedIn();
  });
}

}  // namespace velmo::server
