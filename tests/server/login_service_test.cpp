/*
 * Checks accounts, sessions and the slowing of password guesses, mainly by the numbers that
 * Register and LogIn return and by which requests a session is refused. The cases build on the
 * fixture's server, clock and options, and restart the server where something must outlast it or
 * an option changes. One case leaves the server out and calls GuessThrottle inside Store
 * transactions with times of its own, which gives the exact waits that the timed cases rely on.
 */
#include <future>
#include <thread>

#include "engine/base/steady_clock.h"
#include "server/guess_throttle.h"
#include "server/server_test.h"

namespace velmo::server {
namespace {

using Logins = ServerTest;
using testing::HasSubstr;
using testing::Not;

constexpr auto kNotLoggedIn = MsgErrorCode::ErrorCode_Account;

// Each cause has its own number. Register gives 3 for the short name, 2 for the short password and
// 1 for a name that is taken; LogIn gives 4 for an unknown name, 5 for a password too short to be
// one and 6 for a wrong one. The name with a quote in it must count as merely unknown.
TEST_P(Logins, RegistrationAndLoginSayWhatIsWrong) {
  ProtocolClient client = Connect();
  EXPECT_EQ(client.Register("short", "password"), 3);
  EXPECT_EQ(client.Register("robert", "short"), 2);
  EXPECT_EQ(client.LogIn("robert", "password"), 4);
  EXPECT_EQ(client.Register("robert", "password"), 0);
  EXPECT_EQ(client.Register("robert", "another one"), 1);
  EXPECT_EQ(client.LogIn("robert", "short"), 5);
  EXPECT_EQ(client.LogIn("robert", "another one"), 6);
  EXPECT_EQ(client.LogIn("robert' OR 1 --", "password"), 4);
  EXPECT_EQ(client.LogIn("robert", "password"), 0);

  EXPECT_EQ(Connect(Identity{client.identity.uid, "a guess"}).Refusal(ReqNotice{}), kNotLoggedIn);
}

TEST_P(Logins, NoSecretIsStoredInTheClear) {
  ProtocolClient client = Connect();
  client.Register("robert", "open sesame");
  client.LogIn("robert", "open sesame");
  server.reset();
  // The hash has to be found as well: without that, a search through output that lacks the
  // accounts would pass the two Not checks.
  EXPECT_THAT(Everything(), AllOf(HasSubstr("$argon2id$v=19$m=19456,t=2"), Not(HasSubstr("open sesame")),
                                  Not(HasSubstr(client.identity.token))));
}

TEST_P(Logins, ASessionOutlivesARestartButNotTheNextLoginOrAMonthOfSilence) {
  const Identity first = Player("ann").identity;
  Restart();
  ProtocolClient stale = Connect(first);
  EXPECT_EQ(stale.Ask(ReqHeartBeat{}).SysTime, now);

  const ProtocolClient fresh = Player("ann");
  EXPECT_EQ(stale.Refusal(ReqHeartBeat{}), kNotLoggedIn);
  // An upload from a replaced session is answered with State 1 in its ordinary reply, where other
  // requests get an error.
  EXPECT_EQ(stale.Ask(ReqUploadArchive{PlayerData{}}).State, 1);
  // A token counts only together with its own account: bob's uid with ann's valid token is
  // refused.
  EXPECT_EQ(Connect(Identity{Player("bob").identity.uid, fresh.identity.token}).Refusal(ReqArchive{}),
            kNotLoggedIn);

  // Two silences of 29 days make 58 days in all, so the session lasts only because each heartbeat
  // renews it. The 31 days that follow are too long.
  for (int month = 0; month < 2; ++month) {
    now += 29 * kDay;
    EXPECT_EQ(fresh.Ask(ReqHeartBeat{}).SysTime, now);
  }
  now += 31 * kDay;
  EXPECT_EQ(fresh.Refusal(ReqHeartBeat{}), kNotLoggedIn);
  EXPECT_EQ(stale.LogIn("ann", ""), 0) << "a stale token must not bar the way back in";
}

TEST_P(Logins, AnOpenIdOpensAPasswordAccountOnlyOnceItsOwnerHasBoundIt) {
  ProtocolClient owner = Connect();
  owner.Register("robert", "password");
  owner.LogIn("robert", "password");

  ProtocolClient other = Player("mallory");
  // State 0 would mean that the open id has an account. A password account's name does not count
  // as one, and neither does `tap` until it is bound.
  EXPECT_EQ(other.Ask(ReqHasUUID{"robert"}).State, 1);
  EXPECT_EQ(other.Register("robert", "807935", 1), 1);
  EXPECT_EQ(other.LogIn("robert", "", 1), 5);
  EXPECT_EQ(other.LogIn("robert", "807935", 1), 6);
  EXPECT_EQ(other.Ask(ReqBindTaptapUUID{"robert", "tap"}).State, 3);
  EXPECT_EQ(Connect().Refusal(ReqBindTaptapUUID{"robert", "tap"}), kNotLoggedIn);
  // The session decides whose data comes back, not the name in the request.
  EXPECT_EQ(other.Ask(ReqRoleLogin{"robert"}).MyInfo->NickName.value(), "mallory");

  EXPECT_EQ(owner.Ask(ReqHasTaptapUUID{"robert", "mallory"}).State, 1);
  EXPECT_EQ(owner.Ask(ReqHasTaptapUUID{"robert", "tap"}).State, 0);
  EXPECT_EQ(owner.Ask(ReqHasUUID{"tap"}).State, 1);
  EXPECT_EQ(owner.Ask(ReqBindTaptapUUID{"robert", "tap"}).State, 0);
  // An account takes one binding: a second is refused with State 2, while State 3 above is for
  // someone else's account.
  EXPECT_EQ(owner.Ask(ReqBindTaptapUUID{"robert", "second"}).State, 2);
  EXPECT_EQ(owner.Ask(ReqHasUUID{"tap"}).State, 0);
  EXPECT_EQ(Player("tap").identity.uid, owner.identity.uid);
  EXPECT_EQ(other.LogIn("robert", "", 1), 5);

  options.allowPlatformLogins = false;
  Restart();
  EXPECT_EQ(Connect().LogIn("tap", "", 1), 3);
  EXPECT_EQ(Connect().LogIn("mallory", "807935", 0), 3);
  EXPECT_EQ(Connect().Register("newcomer", "807935", 2), 3);
}

TEST_P(Logins, WrongGuessesAreSlowedButTheOwnerStillGetsIn) {
  ProtocolClient client = Connect();
  client.Register("robert", "password");
  const double start = SteadySeconds();
  for (int guess = 0; guess < 4; ++guess) EXPECT_EQ(client.LogIn("robert", "guess guess"), 6);
  EXPECT_EQ(client.LogIn("robert", "password"), 0);
  // Three attempts go through at once, the fourth waits 0.25 seconds, and the fifth, with the
  // right password, another 0.5.
  EXPECT_GE(SteadySeconds() - start, 0.75);
}

// Someone elsewhere who keeps the queue of guesses full, as fast as it lets him.
TEST_P(Logins, TheOwnerGetsInAtOnceWhileSomeoneElseGuesses) {
  Connect().Register("robert", "password");
  const double start = SteadySeconds();
  std::vector<std::future<std::vector<int>>> guessers;
  for (int i = 0; i < 3; ++i) {
    guessers.push_back(std::async(std::launch::async, [this] {
      ProtocolClient guesser = Connect();
      // Makes the guesses come from another place than the owner's logins, as guesses are queued
      // by account and place.
      guesser.headers = "X-Real-IP: 203.0.113.9\r\n";
      std::vector<int> states;
      for (int guess = 0; guess < 2; ++guess) states.push_back(guesser.LogIn("robert", "guess guess"));
      return states;
    }));
  }
  // Gives the guessers time to fill their queue before the owner first logs in.
  usleep(100'000);
  for (int login = 0; login < 3; ++login) {
    const double asked = SteadySeconds();
    EXPECT_EQ(Connect().LogIn("robert", "password"), 0);
    EXPECT_LT(SteadySeconds() - asked, 1.0) << "login " << login;
  }
  for (auto& guesser : guessers) EXPECT_THAT(guesser.get(), testing::Each(6));
  EXPECT_GE(SteadySeconds() - start, 1.75) << "the sixth guess waits 1.75 seconds";
}

TEST_P(Logins, GuessesFromOnePlaceQueueUpUntilTheQueueIsTooLong) {
  Store store(options.database);
  store.Run([](Records& records) {
    // After three free attempts the gaps double from 250 to 4,000 ms, and each wait is the sum of
    // the gaps so far: 250 + 500 + 1,000 = 1,750.
    for (const std::int64_t wait : {0, 0, 0, 250, 750, 1750, 3750, 7750})
      EXPECT_EQ(GuessThrottle::Admit(records, 1, "a", 1'000'000), wait);
    EXPECT_EQ(GuessThrottle::Admit(records, 1, "a", 1'000'000), std::nullopt);
    EXPECT_EQ(GuessThrottle::Admit(records, 1, "b", 1'000'000), 0);
    EXPECT_EQ(GuessThrottle::Admit(records, 2, "a", 1'000'000), 0);
  });
  store.Run([](Records& records) {
    // The last place in the queue was at 1,007,750. One more gap of 4,000 leads to 1,011,750,
    // which is 1,750 after the present time. The refused attempt above has thus taken no place.
    EXPECT_EQ(GuessThrottle::Admit(records, 1, "a", 1'010'000), 1750) << "counted in another transaction";
    GuessThrottle::Forgive(records, 1, "a");
    EXPECT_EQ(GuessThrottle::Admit(records, 1, "a", 1'010'000), 0);
    EXPECT_EQ(GuessThrottle::Admit(records, 1, "b", 1'010'000 + 15 * 60'000 + 1), 0) << "forgotten in time";
  });
}

VELMO_ON_BOTH_STORES(Logins);

}  // namespace
}  // namespace velmo::server
