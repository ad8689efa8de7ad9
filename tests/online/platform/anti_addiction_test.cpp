/*
 * Feeds the anti-addiction kit's result codes to a game that is logged in, and checks what they do
 * to the pages, the kit, the saved login and the session. The fixture logs in through the scripted
 * TapTap kit and empties the records; Report then calls the callback that the kit was given at
 * Init.
 */
#include "engine/engine.h"
#include "online/platform/anti_states.h"
#include "platform_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr char kOpenId[] = "0f3c9a6b2d7e4f18a5c6b9d0e1f2a3b4";

class AntiAddiction : public PlatformTest {
 protected:
  AntiAddiction() {
    Start(PackType::TapTap);
    // Without an id the scripted window counts as cancelled, and the login below would not reach
    // 200.
    tap->nextOpenId = kOpenId;
    EXPECT_EQ(TryLogin(LoginInfo::Create(1, "", "", "", kPlaceholderPhone)), 200);
    pages.Take();
    anti->Take();
    uMeng->Take();
  }

  void Report(int code) {
    anti->report({.code = code, .extras = {"why"}});
    RunFrames();
  }
};

TEST_F(AntiAddiction, EachCodeHasItsOutcome) {
  struct Case {
    int code;
    std::vector<std::string> pages;
    std::vector<std::string> kit;
    bool stillSaved;
  };
  // Codes 1000 and 1001 both leave the game and erase the saved login, but only 1001 also logs the
  // kit out. Code 404 has no outcome.
  const Case cases[] = {
      {500, {"EnterGame()"}, {"EnterGame()"}, true},
      {1030, {"Page(实名认证, ExitGame, ExitGame)"}, {}, true},
      {1095, {"Dialog(实名认证提示, ExitGame, )"}, {}, true},
      {1000, {"Page(TapTap)"}, {"LeaveGame()"}, false},
      {1001, {"Page(TapTap)"}, {"LeaveGame()", "Logout()"}, false},
      {404, {}, {}, true},
  };
  for (const Case& test : cases) {
    // Saved anew in each round, since 1000 and 1001 erase it.
    SavedLogin::Save(LoginInfo::Create(1, kOpenId, "", "", kPlaceholderPhone));
    Report(test.code);
    EXPECT_THAT(pages.Take(), ElementsAreArray(test.pages)) << test.code;
    EXPECT_THAT(anti->Take(), ElementsAreArray(test.kit)) << test.code;
    EXPECT_EQ(SavedLogin::Exists(), test.stillSaved) << test.code;
  }
  EXPECT_FALSE(Engine::Current().IsQuitting());
  // Kept out of the table because it quits the engine; the check before it shows that no earlier
  // code did.
  Report(9002);
  EXPECT_TRUE(Engine::Current().IsQuitting());
}

TEST_F(AntiAddiction, GoingBackToTheLoginPageEndsTheSession) {
  Report(1000);
  EXPECT_FALSE(net->RoleData);
  EXPECT_THAT(uMeng->Take(), ElementsAre("OnEvent(LoginOut)", "OnProfileSignOff()"));
  EXPECT_FALSE(tap->cachedOpenId);
}

TEST_F(AntiAddiction, ASwitchOnTheTitlePageOrALoginPageChangesNothing) {
  onLoginPage = true;
  Report(1000);
  Report(1001);
  EXPECT_THAT(pages.Take(), IsEmpty());
  EXPECT_THAT(anti->Take(), IsEmpty());
  EXPECT_TRUE(SavedLogin::Exists());
}

TEST_F(AntiAddiction, RepeatedResultsReuseOneHandler) {
  EXPECT_EQ(AnitStateCache::GetState(1030), AnitStateCache::GetState(1030));
  EXPECT_EQ(AnitStateCache::GetState(1234), nullptr);
}

}  // namespace
}  // namespace velmo
