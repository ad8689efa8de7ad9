/*
 * Registers accounts, logs players in and binds open ids to accounts. Serve answers notices,
 * versions and the server list straight from the options; the other commands go through the store.
 * Passwords are hashed and compared on a pool of threads, so a password login goes from store to
 * pool to store: LogIn finds the account and its wait, CheckPassword compares, BeginSession
 * records the new token. These steps can run after Serve has returned, so they carry copies of the
 * call and of what they need from the request.
 */
#include "server/login_service.h"

#include <chrono>

#include "engine/base/log.h"
#include "server/secrets.h"

namespace velmo::server {
namespace {

using namespace UserCmd;

// These go to the client as State, so their order is part of the protocol.
enum RegisterState { kRegistered, kNameTaken, kUnfitPassword, kUnfitName };
// The jump leaves 1 and 2 unused, and the rest count on from 3: no such account is 4, a short
// password 5, a wrong one 6.
enum LoginState { kLoggedIn, kRefused = 3, kNoSuchAccount, kShortPassword, kWrongPassword };
enum BindState { kBindable, kOpenIdTaken, kAlreadyBound, kNotOwnAccount, kUnfitOpenId, kNoPlatformLogins };

constexpr int kOwnAccount = 0;
constexpr int kServerId = 1;
constexpr std::size_t kShortest = 6;  // bytes, for names and passwords
constexpr std::size_t kLongestName = 256;
constexpr std::size_t kLongestPassword = 1024;
constexpr int kWelcomeDiamonds = 100;
constexpr int kWelcomeGold = 200;

// Platform names and open ids need one byte, and names of own accounts six, so an empty name never
// fits.
bool IsFitName(const std::string& name, std::size_t shortest = 1) {
  return name.size() >= shortest && name.size() <= kLongestName && name.find('\0') == name.npos;
}

// Nobody here can verify an open id, so it must never be a way around a password that its owner did not open.
bool OpensWithoutPassword(const Account& account, const std::string& name) {
  // An empty hash marks an account registered through a platform. One with a password opens
  // without it under its bound open id, but not under its own name.
  return account.passwordHash.empty() || name == account.boundOpenId;
}

// Follows the text, so that a player who has dismissed one notice still sees the next.
int NoticeId(const std::string& notice) {
  if (notice.empty()) return 0;
  const std::string hash = Secrets::HashToken(notice);
  const auto byte = [&](int i) { return static_cast<unsigned char>(hash[i]); };
  // Three bytes give 1 to 16777216, so a notice never gets the 0 that stands for none. Bytes 0, 1
  // and 2 make 1 + 258 = 259.
  return 1 + (byte(0) << 16 | byte(1) << 8 | byte(2));
}

// On the system's clock, which servers on other machines share, more or less.

std::int64_t UnixMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

LoginService::LoginService(const ServerOptions& options, Store& store, Sessions& sessions)
    : m_options(options), m_store(store), m_sessions(sessions), m_pool(options.threads) {}

void LoginService::Serve(const Call& call) {
  // This looks only at the token itself, for unknown commands too; whether a session still runs is
  // left to Bind, which asks m_sessions.
  if (!Secrets::IsKnownClient(call.frame.sender.token, m_options.initialToken))
    return call.answer(NotLoggedIn());

  switch (call.frame.cmd) {
    case ReqNotice::kCmd:
      // The result is not needed, but a body that cannot be read still throws here.
      call.Read<ReqNotice>();
      return call.answer(WriteReply(RetNotice{NoticeId(m_options.notice), m_options.notice}));
    case ReqVersionInfo::kCmd:
      call.Read<ReqVersionInfo>();
      return call.answer(WriteReply(
          RetVersionInfo{m_options.latestVersion, m_options.updateUrl, "", m_options.sponsorGroups}));
    case ReqServerList::kCmd:
      call.Read<ReqServerList>();
      return call.answer(
          WriteReply(RetServerList{{{.SvrId = kServerId, .Name = "Velmo Fit", .SvrUrl = LogicUrl()}}}));
    case ReqRegisterUser::kCmd:
      return Register(call, call.Read<ReqRegisterUser>());
    case ReqLogin::kCmd:
      return LogIn(call, call.Read<ReqLogin>());
    case ReqHasUUID::kCmd:
      return FindOpenId(call, call.Read<ReqHasUUID>().OpenId.value_or(""));
    case ReqHasTaptapUUID::kCmd:
      return Bind<ReqHasTaptapUUID>(call);
    case ReqBindTaptapUUID::kCmd:
      return Bind<ReqBindTaptapUUID>(call);
    default:
      return call.answer(BadRequest("the login server has no such command"));
  }
}

void LoginService::Register(const Call& call, const ReqRegisterUser& request) {
  const auto refuse = [&](RegisterState state) { call.answer(WriteReply(RetRegisterUser{state})); };
  const std::string name = request.Uid.value_or("");
  const std::string password = request.Pwd.value_or("");

  // All of a platform's players send the same password, which is therefore not kept.
  if (request.Type != kOwnAccount) {
    // Platform logins being off and an unfit name give the same answer. The empty hash is what
    // later lets the account open without a password.
    return m_options.allowPlatformLogins && IsFitName(name) ? AddAccount(call, name, "") : refuse(kUnfitName);
  }
  if (!IsFitName(name, kShortest)) return refuse(kUnfitName);
  if (password.size() < kShortest || password.size() > kLongestPassword) return refuse(kUnfitPassword);
  // Hashing is slow, and Serve must not wait for it. The capture copies the call itself, though it
  // came as a reference, so the job may outlive it.
  OnPool(call, 0, [=, this] { AddAccount(call, name, Secrets::HashPassword(password)); });
}

void LoginService::AddAccount(const Call& call, const std::string& name, const std::string& passwordHash) {
  call.AnswerFrom(m_store, [=](Records& records) {
    // The name is looked up in the transaction that adds it, not before, so a taken name is
    // noticed only after the password has been hashed.
    if (records.AccountByName(name)) return WriteReply(RetRegisterUser{kNameTaken});
    records.AddAccount(name, passwordHash, {.Diamond = kWelcomeDiamonds, .Gold = kWelcomeGold});
    return WriteReply(RetRegisterUser{kRegistered});
  });
}

// The request's LoginType decides nothing: one channel sends open ids as type 0, another passwords as type 1.
// The account stays locked while the guess takes its turn, so that servers that share the database count
// the guesses at it together.
void LoginService::LogIn(const Call& call, const ReqLogin& request) {
  struct Admission {
    std::optional<Account> account;
    // Empty if no turn was asked for and also if too many are waiting; the order of the checks
    // below tells these apart.
    std::optional<std::int64_t> wait;
  };
  const auto admission = std::make_shared<Admission>();
  const std::string name = request.Uid.value_or("");
  const std::string password = request.Cdk.value_or("");
  // Registration takes no password this short, so it cannot be right and uses up no turn.
  const bool guesses = password.size() >= kShortest;
  m_store.Submit(
      [=](Records& records) {
        *admission = {records.AccountByName(name), std::nullopt};
        const std::optional<Account>& account = admission->account;
        if (account && guesses && !OpensWithoutPassword(*account, name)) {
          // The time is taken here, with the account locked, and in the milliseconds that Admit
          // counts in, not from the call.
          admission->wait = GuessThrottle::Admit(records, account->id, call.source, UnixMilliseconds());
        }
      },
      [=, this](bool committed) {
        const auto refuse = [&](LoginState state) { call.answer(WriteReply(LoginReply(state))); };
        const std::optional<Account>& account = admission->account;
        if (!committed) return call.answer(Unavailable());
        if (!account) return refuse(kNoSuchAccount);
        if (OpensWithoutPassword(*account, name)) {
          return m_options.allowPlatformLogins ? BeginSession(call, account->id) : refuse(kRefused);
        }
        // Must come before the look at the wait, which a short password leaves empty too; it would
        // be answered as refused otherwise.
        if (!guesses) return refuse(kShortPassword);
        if (!admission->wait) return refuse(kRefused);
        // Dividing by 1000.0 keeps the fraction: 1500 ms become 1.5 seconds, not 1.
        OnPool(call, *admission->wait / 1000.0, [=, this] { CheckPassword(call, *account, password); });
      });
}

void LoginService::CheckPassword(const Call& call, const Account& account, const std::string& password) {
  // A wrong guess keeps the turn it took; only the right password leads to Forgive.
  if (!Secrets::PasswordMatches(account.passwordHash, password)) {
    return call.answer(WriteReply(LoginReply(kWrongPassword)));
  }
  BeginSession(call, account.id, true);
}

void LoginService::BeginSession(const Call& call, int account, bool afterPassword) {
  RetLogin reply = LoginReply(kLoggedIn);
  reply.UserId = account;
  reply.Token = Secrets::NewSessionToken(m_options.initialToken);
  reply.LogicSvrUrl = LogicUrl();
  call.AnswerFrom(m_store,
                  [this, reply, afterPassword, source = call.source, now = call.now](Records& records) {
                    // A login by open id took no turn, so it must not wipe out the count of
                    // guesses made from the same place.
                    if (afterPassword) GuessThrottle::Forgive(records, reply.UserId, source);
                    m_sessions.Begin(records, reply.UserId, *reply.Token, now);
                    return WriteReply(reply);
                  });
}

void LoginService::FindOpenId(const Call& call, const std::string& openId) {
  call.AnswerFrom(m_store, [openId](Records& records) {
    const std::optional<Account> account = records.AccountByName(openId);
    // Answers 0 only if the open id would open an account without a password. A name guarded by
    // one gets 1, just like an unknown name.
    return WriteReply(RetHasUUID{account && OpensWithoutPassword(*account, openId) ? 0 : 1});
  });
}

// The check and the binding ask the same questions; only the binding acts on the answer.
template <class Request>
void LoginService::Bind(const Call& call) {
  call.AnswerFrom(m_store, [this, call, request = call.Read<Request>()](Records& records) {
    const std::optional<Account> account = m_sessions.Check(records, call.frame.sender, call.now);
    if (!account) return NotLoggedIn();
    const std::string openId = request.OpenId.value_or("");
    typename Request::Reply reply{.State =
                                      BindingObstacle(records, *account, request.UId.value_or(""), openId)};
    // Settled at compile time, so only the check's reply type needs an OpenId.
    if constexpr (std::is_same_v<Request, ReqHasTaptapUUID>) {
      reply.OpenId = openId;
    } else if (reply.State == kBindable) {
      records.BindOpenId(account->id, openId);
    }
    return WriteReply(reply);
  });
}

int LoginService::BindingObstacle(Records& records, const Account& account, const std::string& name,
                                  const std::string& openId) const {
  // The empty name is ruled out first, as it would equal the open id of an account that has none
  // bound.
  if (name.empty() || (name != account.name && name != account.boundOpenId)) return kNotOwnAccount;
  if (!m_options.allowPlatformLogins) return kNoPlatformLogins;
  if (!IsFitName(openId)) return kUnfitOpenId;
  if (!account.boundOpenId.empty()) return kAlreadyBound;
  // The player's own account counts as well, so its name cannot become its open id.
  return records.AccountByName(openId) ? kOpenIdTaken : kBindable;
}

void LoginService::OnPool(const Call& call, double delaySeconds, std::function<void()> job) {
  // The answer is copied apart from the job, so that a job that throws still gets the client a
  // reply.
  const bool posted = m_pool.Post(delaySeconds, [job = std::move(job), answer = call.answer] {
    try {
      job();
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
      answer(Unavailable());
    }
  });
  if (!posted) call.answer(Unavailable());
}

// Refusals carry the version and update details too; BeginSession alone fills in the token and the
// address.
RetLogin LoginService::LoginReply(int state) const {
  return {.State = state,
          .Token = "",
          .LogicSvrUrl = "",
          .Version = m_options.latestVersion,
          .Url = m_options.updateUrl,
          .QqLove = m_options.sponsorGroups};
}

std::string LoginService::LogicUrl() const { return m_options.publicUrl + Protocol::kLogicPath; }

}  // namespace velmo::server
