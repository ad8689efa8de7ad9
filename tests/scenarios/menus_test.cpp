/*
 * Drives the running game through the pages off its home page by tapping, typing and waiting, then
 * reads back labels, stored player values, opened links and analytics events. The fixture launches
 * the game, registers and logs in one account and ends on the home page, where most tests open a
 * page by its button. Stored values are set before the page that reads them opens, and many
 * rewards are checked as differences from a balance taken beforehand. Launching again inside a
 * test stands for a restart: the account and the stored settings remain, while the objects and
 * tables of the earlier run are gone.
 */
#include <chrono>
#include <ctime>
#include <thread>

#include "character/assembly/character_manager.h"
#include "character/effects/velmo_post_fx.h"
#include "character/face/head_cortrol.h"
#include "character/gyro/gyro_controller.h"
#include "character/scenery/scenery.h"
#include "character/shaping/character_message.h"
#include "core/resources_manager.h"
#include "core/sound/sounds_manager.h"
#include "core/text/localization_mgr.h"
#include "data/config/clothes.h"
#include "data/config/coach.h"
#include "data/config/small_tables.h"
#include "data/config/texts.h"
#include "data/player/day_key.h"
#include "data/player/player_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/file.h"
#include "engine/render/camera.h"
#include "engine/render/properties.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/icon.h"
#include "engine/ui/label.h"
#include "engine/ui/probe.h"
#include "online/net/net_mgr.h"
#include "online/net/network_updater.h"
#include "online/platform/analytics_mgr.h"
#include "online/platform/umeng_analytics_control.h"
#include "scenarios/scenario.h"
#include "views/common/coach_choice.h"
#include "views/common/game_entry.h"
#include "views/make/make_view.h"
#include "views/theme.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

using namespace GlobalDefine;
using PlayerUtility::GetInt;
using PlayerUtility::SetInt;

constexpr char kPassword[] = "stretch-daily";

// The pages off the home page, with a player who is logged in to the game's own server.
struct Menus : Scenario {
  // The options reach the launch unchanged, which is how a test fixes the clock, the language or
  // the server's links. It may be called again within a test to restart the game; the account is
  // then logged in without being registered a second time.
  void LaunchLoggedIn(std::vector<std::string> options = {}) {
    Launch(std::move(options));
    SetInt(kKeyHasAiGraph, 1);
    Wait(1);
    LogIn();
  }

  // As the account login page does, and on to the home page. Registers on the first call.
  void LogIn() {
    NetworkUpdater& net = *NetworkUpdater::instance();
    // Turns a request with a callback into a plain call. The callback stores the answer in state,
    // Until lets the game run for up to 20 seconds while it is empty, and the answer is returned.
    // Since state is a local of this call, the answer has to arrive before await returns.
    const auto await = [this](const std::function<void(std::function<void(int)>)>& request) {
      std::optional<int> state;
      request([&](int answer) { state = answer; });
      Until([&] { return state.has_value(); }, 20);
      return *state;
    };
    // The server keeps the account across a relaunch, so a second registration under the same name
    // must not be sent. GoogleTest builds a new fixture for each test, so the flag starts out
    // false in every one of them.
    if (!registered) {
      EXPECT_EQ(await([&](auto done) { net.HttpReqRegisterUser("morning7", kPassword, "", 0, done); }), 0);
      registered = true;
    }
    EXPECT_EQ(await([&](auto done) { net.HttpReqLoginVerify("morning7", kPassword, "", "", 0, done); }), 0);
    // The role has to be set before the server is entered, because the next request dereferences
    // it. Logging out empties it again.
    net.RoleData = UserCmd::ReqRoleLogin{"morning7", 0};
    // This answer comes as an HttpInfo and not as a bare number, so a small adapter passes its
    // State on to done. Here too 0 means that the server agreed.
    EXPECT_EQ(await([&](auto done) {
                net.HttpReqEnterServer(*net.RoleData, [done](const HttpInfo& info) { done(info.State); });
              }),
              0);
    ViewCommonElement::EnterGame();
    Until("MainView", 5);
    Wait(1);
  }

  // With the server's own command.
  void AddCode(const std::string& arguments) {
    // The two paths are in single quotes so that a folder with spaces stays one argument. The
    // arguments are left bare, so one string can carry a code and several options, as in "WELCOME
    // --diamonds 50 --costume 2".
    const std::string command = fmt::format("'{}/velmo-server' add-code --db '{}' {}", ProgramFolder(),
                                            folder / "data/server.db", arguments);
    // A fatal assertion in a helper leaves the helper and not the test, which runs on with the
    // failure recorded.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  std::string Toast() { return Text("WindLabel"); }

  // The local advert runs for five seconds; closed before that, it earns nothing.
  void WatchAdvert(bool toTheEnd) {
    // It loads on a thread of its own, in real time.
    const auto start = std::chrono::steady_clock::now();
    // The limit of five seconds is measured on the steady clock because the loading thread does
    // not follow the game's frames. Each round sleeps 10 milliseconds to give that thread time,
    // then runs frames so that the game can take up what has loaded.
    while (!Shown("AdCloseBtn") && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      RunFrames();
    }
    // 5.5 seconds outlast the five of the advert, so the close button then earns the reward; 1
    // second closes it well before the end.
    Wait(toTheEnd ? 5.5 : 1);
    Tap("AdCloseBtn");
    Wait(0.5);
  }

  // Set once the account exists on this test's server, and kept through relaunches and logouts.
  bool registered = false;
};

// The unit comes from the texts of the current language, so this has to be called after the launch
// that sets the language.
std::string Diamonds(int amount) { return std::to_string(amount) + LanguageStr(43); }

TEST_F(Menus, EveryButtonOfTheHomePageLeadsToAPageThatLeadsBack) {
  LaunchLoggedIn({"--language", "en"});
  // Each pair is a button of the home page and the page it must open. A new door of the home page
  // belongs in this list.
  const std::pair<const char*, const char*> doors[] = {
      {"SignBtn", "SignView"},
      {"TaskBtn", "TaskView"},
      {"RecordBtn", "RecordView"},
      {"LoveBtn", "LoveView"},
      {"SetBtn", "SetView"},
      {"TrainBtn", "TrainReadyView"},
      {"NewTrainBtn", "SelectCoachView"},
      {"ReplaceBtn", "FrontCoachView"},
      {"CoachBtn", "LotteryView"},
      {"CameraBtn", "CameraView"},
      {"ExpAnimTestBtn", "ExpAnimTestView"},
  };
  for (const auto& [button, page] : doors) {
    Tap(button);
    Until(page, 2);
    Wait(1);
    ExpectTidy();
    // The way back goes by one of two names, depending on the page: the animation test page, for
    // one, has RetrunBtn, while the sign-in page has ReturnBtn.
    Tap(Shown("RetrunBtn") ? "RetrunBtn" : "ReturnBtn");
    Until("MainView", 2);
    Wait(1);
  }
}

TEST_F(Menus, DrawsCompleteACoachAndStopWhenEveryCoachIsOwned) {
  LaunchLoggedIn();
  // 1 means still locked and 0 means owned. The comparison stores 1 for coach 2 and 0 for the
  // rest, so a draw has one coach left to land on and its result is known in advance.
  for (const ConfigDataCoach& coach : ConfigDataCoach::id_Dic())
    SetInt(kKeyCoachIsLocked(coach.id), coach.id == 2);
  // A draw costs 100, so 250 pays for two and leaves 50. The résumé of the coach being drawn must
  // therefore have no more than two pieces, or the loop below would run out of diamonds.
  SetInt(kKeyDiamond, 250);
  Tap("CoachBtn");
  Until("LotteryView", 2);
  ExpectTidy();
  EXPECT_EQ(Text("BigCardResumeCompletionLabel"), "简历完成度 ？？？");

  const ConfigDataCoach& anna = ConfigDataCoach::Get(2);
  // Pieces are counted from 1 as the page shows them, while resumeList counts from 0: the first
  // draw shows resumeList[0] and "1/" followed by the total.
  for (int piece = 1; piece <= anna.resumeTotalNumber; ++piece) {
    Tap("LotteryBtn");
    EXPECT_EQ(Text("ConfirmLabel"), "来，翻牌子！");
    Tap("ConfirmBtn");
    Wait(0.5);
    EXPECT_EQ(Text("BigCardCoachNameLabel"), anna.name);
    EXPECT_EQ(Text("BigCardResumeLabel"), anna.resumeList[piece - 1]);
    EXPECT_EQ(Text("BigCardResumeCompletionLabel"),
              fmt::format("简历完成度 {}/{}", piece, anna.resumeTotalNumber));
  }
  ExpectTidy();
  // The last piece is what unlocks the coach. Until then the coach stays in the draw, which is why
  // each round lands on the same one.
  EXPECT_EQ(GetInt(kKeyCoachIsLocked(2)), 0);
  EXPECT_EQ(GetInt(kKeyDiamond), 250 - 100 * anna.resumeTotalNumber);
  EXPECT_EQ(GetInt(kLotteyNumberPrefKey), anna.resumeTotalNumber);

  // With no coach locked there is nothing to win, so the page answers with a message and never
  // offers the confirm button that would spend diamonds.
  Tap("LotteryBtn");
  EXPECT_EQ(Toast(), "教练已全部获取，快去催群主更新吧");
  EXPECT_FALSE(Shown("ConfirmBtn"));
}

TEST_F(Menus, ADrawPastTheEndOfAResumeShowsItsLastPieceAndShortDiamondsLeadToTheSponsors) {
  LaunchLoggedIn({"--language", "en"});
  for (const ConfigDataCoach& coach : ConfigDataCoach::id_Dic())
    SetInt(kKeyCoachIsLocked(coach.id), coach.id == 3);
  const ConfigDataCoach& kai = ConfigDataCoach::Get(3);
  // An arbitrary count of earlier draws, so that the test can tell adding one (4 becomes 5) from
  // starting over.
  SetInt(kLotteyNumberPrefKey, 4);
  SetInt(kKeyCoachResumeNumber(3), 9);  // as a server's archive may leave it
  // Exactly the price of one draw: the first succeeds and the second finds too little.
  SetInt(kKeyDiamond, 100);
  Open("LotteryView");
  Wait(1);
  Tap("LotteryBtn");
  Tap("ConfirmBtn");
  Wait(0.5);
  EXPECT_EQ(Text("BigCardCoachNameLabel"), kai.englishName);
  EXPECT_EQ(Text("BigCardResumeLabel"), kai.resumeList.back());
  // The stored 9 lies past the end of the résumé, so the page shows the total on both sides of the
  // slash instead of a fraction above one, and takes the text of the last piece.
  EXPECT_EQ(Text("BigCardResumeCompletionLabel"),
            fmt::format("Résumé collected: {0}/{0}", kai.resumeTotalNumber));
  EXPECT_EQ(GetInt(kKeyCoachIsLocked(3)), 0);
  ExpectTidy();

  // Locks the coach again, because otherwise the draw would stop at having nobody left to win and
  // never come to the price.
  SetInt(kKeyCoachIsLocked(3), 1);
  Tap("LotteryBtn");
  EXPECT_EQ(Text("ConfirmLabel"), "Not enough diamonds. Get more");
  Tap("ConfirmBtn");
  Until("LoveView", 2);
  // Being sent to the sponsors is not a draw, so the count stays at the 5 that the first one made
  // of 4.
  EXPECT_EQ(GetInt(kLotteyNumberPrefKey), 5);
}

TEST_F(Menus, ACodeIsRedeemedOnceAndWhatTheTablesLackIsLeftOut) {
  LaunchLoggedIn();
  // The code names a coach 99 that the game's tables do not have. The server grants it all the
  // same, and the game has to pass over it while it applies the other three rewards.
  AddCode("WELCOME --diamonds 50 --costume 2 --coach 3 --coach 99");
  const int diamonds = GetInt(kKeyDiamond);
  Tap("LoveBtn");
  Until("LoveView", 2);
  Wait(1);  // for the upload that leaving the home page starts
  ExpectTidy();
  EXPECT_EQ(Text("AdFinishLabel"), LanguageStr(39) + " 0/30");
  EXPECT_TRUE(Shown("QQVipBtn"));

  // A code that the server does not know gets a message of its own, different from the one for a
  // code already used.
  Type("RewardInput", "NO-SUCH-CODE");
  Tap("RewardBtn");
  Wait(1);
  EXPECT_EQ(Toast(), LanguageStr(138));

  Type("RewardInput", "WELCOME");
  Tap("RewardBtn");
  Wait(1);
  EXPECT_EQ(Text("TitleLabel"), LanguageStr(54));
  // One line for each reward that the game could apply: the diamonds, the name of costume 2 and
  // the name of coach 3. Nothing may stand there for coach 99, which makes this an exact
  // comparison of the whole text.
  EXPECT_EQ(Text("ContentLabel"),
            fmt::format("{}\n{}\n{}\n\"{}\"{}\n\"{}\"{}", LanguageStr(55), LanguageStr(56), Diamonds(50),
                        ConfigDataClothes::Get(2).name, LanguageStr(52), ConfigDataCoach::Get(3).name,
                        LanguageStr(53)));
  ExpectTidy();
  EXPECT_EQ(GetInt(kKeyDiamond), diamonds + 50);
  EXPECT_EQ(GetInt(kKeyClothesIsLocked(2)), 0);
  EXPECT_EQ(GetInt(kKeyCoachIsLocked(3)), 0);
  Tap("ConfirmBtn");

  // Sent again without typing. The server refuses the second use, and the balance below must still
  // be 50 above the start, not 100.
  Tap("RewardBtn");
  Wait(1);
  EXPECT_EQ(Toast(), LanguageStr(59));
  EXPECT_EQ(GetInt(kKeyDiamond), diamonds + 50);
}

TEST_F(Menus, DiamondsTheServerGrantsShowAtOnceOnThePageThatEarnedThem) {
  LaunchLoggedIn();
  AddCode("THANKS --diamonds 50");
  // Reads the number that the player sees, to be compared with the stored one. The two can part
  // when a page stores a reward but does not redraw its label.
  const auto shownDiamonds = [this] { return std::stoi(Text("DiamondLabel")); };
  Tap("SignBtn");
  Until("SignView", 2);
  const int diamonds = GetInt(kKeyDiamond);
  // The path picks the button inside the first sign-in bar; the bare name SignBtn is also that of
  // the home page's button. Later bars are reached with a number, as in "SignBar#2/SignBtn".
  Tap("SignBar/SignBtn");
  Wait(1);
  // Without a real gain the comparison that follows would hold even if the label were never
  // refreshed, so the test stops here if nothing was granted.
  ASSERT_GT(GetInt(kKeyDiamond), diamonds);
  EXPECT_EQ(shownDiamonds(), GetInt(kKeyDiamond));
  Tap("ConfirmBtn");
  Tap("ReturnBtn");

  Tap("LoveBtn");
  Until("LoveView", 2);
  Wait(1);
  const int signedIn = GetInt(kKeyDiamond);
  Type("RewardInput", "THANKS");
  Tap("RewardBtn");
  Wait(1);
  ASSERT_EQ(GetInt(kKeyDiamond), signedIn + 50);
  EXPECT_EQ(shownDiamonds(), GetInt(kKeyDiamond));
}

TEST_F(Menus, TheRulesOfTheDrawAndOfTheAdvertsFitInBothLanguagesAndClose) {
  for (const char* language : {"zh", "en"}) {
    // A launch for each language, since the texts are checked as the game shows them from its
    // start. The second pass logs in to the account that the first one registered.
    LaunchLoggedIn({"--language", language});
    // The expected texts are looked up after the launch, while the language under test is in
    // force; built outside the loop they would belong to no particular language.
    const std::tuple<const char*, const char*, std::string, std::string> rules[] = {
        {"CoachBtn", "LotteryView", Localized("LotteryRules.Title"), Localized("LotteryRules.Content")},
        {"LoveBtn", "LoveView", LanguageStr(46),
         fmt::format("{} {}\n{}30", LanguageStr(47), Diamonds(20), LanguageStr(48))},
    };
    for (const auto& [button, page, title, content] : rules) {
      Tap(button);
      Until(page, 2);
      Wait(1);
      Tap("HelpBtn");
      Wait(0.5);
      EXPECT_EQ(Text("TitleLabel"), title) << language;
      EXPECT_EQ(Text("ContentLabel"), content) << language;
      ExpectTidy();
      Tap("ConfirmBtn");
      Wait(0.5);
      // The dialog has to be gone before the return button of the page beneath it is tapped.
      EXPECT_FALSE(Shown("TitleLabel"));
      Tap("ReturnBtn");
      Until("MainView", 2);
      Wait(1);
    }
  }
}

// The server names one sponsors' group, "sponsors", and one players' group.
TEST_F(Menus, TheSponsorPageSaysSoBeforeItLeadsOutAndHidesTheSponsorshipPageForTheMarkedGroup) {
  LaunchLoggedIn({"--contact-link", "https://makers.example/write", "--chat-group-link",
                  "https://groups.example/join", "--sponsor-group-marker", "sponsors"});
  Tap("LoveBtn");
  Until("LoveView", 2);
  Wait(1);
  // The marker given at the launch matches the group that the server names, which hides this
  // button. The test of the codes launches without a marker and finds the button shown.
  EXPECT_FALSE(Shown("QQVipBtn"));
  ExpectTidy();

  for (const char* button : {"QQBtn", "QQLoveBtn", "QQNormalBtn"}) {
    Tap(button);
    EXPECT_EQ(Toast(), LanguageStr(44)) << button;
  }
  const ChatGroups& players = PlayerDataManager::Instance().qqInfoDic;
  // front() on an empty list is undefined, so the size is asserted before the link of the first
  // group is read.
  ASSERT_EQ(players.size(), 1u);
  // The links must be opened in the order of the taps. The second is the group link with the name
  // of the sponsors' group added as its key, and the third is what the server gave for the
  // players' group.
  EXPECT_THAT(host.openedLinks,
              testing::ElementsAre("https://makers.example/write",
                                   "https://groups.example/join?_wv=1027&k=sponsors", players.front().QQ));
}

TEST_F(Menus, TasksAreListedDoneFirstAndClaimedOnce) {
  LaunchLoggedIn();
  const std::string& today = ViewCommonElement::currentData();
  // A task's state is 0 while it is under way, 1 when it is done but not yet claimed, and 2 once
  // claimed. The day is part of the key, so yesterday's states do not count today.
  SetInt(kKeyTaskState(3, today), 1);
  SetInt(kKeyTaskState(2, today), 0);
  SetInt(kKeyTaskProgress(2, today), 3);
  const int diamonds = GetInt(kKeyDiamond);
  Tap("TaskBtn");
  Until("TaskView", 2);
  ExpectTidy();
  EXPECT_EQ(Text("TaskBar/TaskNameLabel"), "每日登录");
  EXPECT_EQ(Text("TaskBar#2/TaskNameLabel"), "渐入佳境");
  EXPECT_EQ(Text("TaskBar#3/TaskNameLabel"), "动起来");
  EXPECT_EQ(Text("TaskBar#3/TaskTagetLabel"), "3分钟/5分钟");
  // Require finds a part even while it is hidden, so this can tell a hidden part of a bar from a
  // missing one.
  const auto part = [this](std::string_view bar, const char* name) {
    return Widget(bar).Require(name).IsActive();
  };
  EXPECT_FALSE(part("TaskBar", "TaskTagetLabel"));

  Tap("TaskBar/GetBtn");
  Wait(0.5);
  EXPECT_EQ(Text("TitleLabel"), LanguageStr(95));
  EXPECT_EQ(Text("ConfirmLabel"), LanguageStr(99) + Diamonds(20));
  ExpectTidy();
  Tap("ConfirmBtn");
  WatchAdvert(false);
  // The claim gives 10 by itself, and closing the advert early adds nothing to it. The dialog
  // stays open, so the advert can be tried again.
  EXPECT_EQ(GetInt(kKeyDiamond), diamonds + 10);
  Tap("ConfirmBtn");
  WatchAdvert(true);
  EXPECT_EQ(Toast(), LanguageStr(118) + Diamonds(20));
  EXPECT_FALSE(Shown("ConfirmBtn"));
  // The 10 of the claim and the 20 of the advert make 30. The claim is not paid a second time by
  // the second attempt.
  EXPECT_EQ(GetInt(kKeyDiamond), diamonds + 30);
  EXPECT_EQ(GetInt(kKeyWatchTaskAdNumber(today)), 1);
  EXPECT_EQ(GetInt(kKeyTaskState(1, today)), 2);
  EXPECT_EQ(GetInt(kKeyTaskFinishTotalNum), 1);
  // The claimed task sinks to the end of the list, here bar 6, and the ones below it move up by
  // one. That is why the unfinished task, third before, is now reached through TaskBar#2.
  EXPECT_EQ(Text("TaskBar/TaskNameLabel"), "渐入佳境");
  EXPECT_TRUE(part("TaskBar#6", "FinishLabel"));
  EXPECT_FALSE(part("TaskBar#6", "GetBtn") || part("TaskBar#6", "TaskTagetLabel"));
  Tap("TaskBar#2/GoBtn");
  Until("TrainReadyView", 2);
}

TEST_F(Menus, AdvertsPayOnlyWhenWatchedToTheEndAndUpToThirtyADay) {
  LaunchLoggedIn({"--language", "en"});
  const std::string todaysAdverts = kKeyWatchAdNumber(ViewCommonElement::currentData());
  // Two short of the daily 30, so that two adverts watched to the end reach the limit.
  SetInt(todaysAdverts, 28);
  const int diamonds = GetInt(kKeyDiamond);
  Tap("LoveBtn");
  Until("LoveView", 2);
  Wait(1);
  ExpectTidy();
  EXPECT_EQ(Text("AdFinishLabel"), "Watched today 28/30");

  Tap("AdBtn");
  WatchAdvert(false);
  // Closed early, the advert earns nothing and does not count: after the next one the label reads
  // 29, not 30.
  EXPECT_EQ(GetInt(kKeyDiamond), diamonds);
  Tap("AdBtn");
  WatchAdvert(true);
  EXPECT_EQ(Toast(), "Thank you! You got 20 diamonds");
  EXPECT_EQ(Text("AdFinishLabel"), "Watched today 29 /30");
  Tap("AdBtn");
  WatchAdvert(true);
  // Two adverts at 20 each. The daily count goes from 28 to 30, while the total over all days
  // starts at nothing and becomes 2.
  EXPECT_EQ(GetInt(kKeyDiamond), diamonds + 40);
  EXPECT_EQ(GetInt(todaysAdverts), 30);
  EXPECT_EQ(GetInt(kKeyWatchLoveAdTotalNumber), 2);

  // At 30 the button answers with a message and no advert opens.
  Tap("AdBtn");
  EXPECT_EQ(Toast(), LanguageStr(41));
  EXPECT_FALSE(Shown("AdCloseBtn"));
}

TEST_F(Menus, EachDayTheServerGrantsOneSignInUpToSeven) {
  const std::int64_t morning = LocalTime(1'717'243'200, 9, 0);
  for (int day = 1; day <= 8; ++day) {
    // Every pass restarts the game a whole number of days later at the same time of day: day 3
    // adds 2 times 86,400 seconds. The server's record of earlier sign-ins carries over, and each
    // day depends on the one before.
    LaunchLoggedIn({"--now", std::to_string(morning + (day - 1) * 86'400)});
    EXPECT_EQ(Shown("SignRedMark"), day <= 7) << day;
    Tap("SignBtn");
    Until("SignView", 2);
    // On the eighth day all seven have been signed in, so no button is left and the last bar keeps
    // its mark.
    if (day > 7) {
      EXPECT_FALSE(Shown("SignBtn"));
      EXPECT_TRUE(Shown("SignBar#7/FinishiSignSprite"));
      break;
    }
    const std::string bar = fmt::format("SignBar#{}/", day);
    // Tomorrow's bar has no button yet, even though today's is open.
    EXPECT_FALSE(Shown(fmt::format("SignBar#{}/SignBtn", day + 1)));
    const int diamonds = GetInt(kKeyDiamond);
    Tap(bar + "SignBtn");
    Wait(1);
    EXPECT_EQ(Text("TitleLabel"), LanguageStr(86));
    const ConfigDataSign& sign = ConfigDataSign::Get(day);
    if (sign.Express2 == ConfigDataCoach::Get(sign.getCoachId).name) {  // a coach, not diamonds
      const ConfigDataCoach& coach = ConfigDataCoach::Get(sign.getCoachId);
      EXPECT_EQ(Text("ContentLabel"),
                fmt::format("{} \n{} {}", LanguageStr(90), coach.name,
                            coach.isNewVersion == 1 ? coach.styleName : coach.courseName));
      EXPECT_EQ(GetInt(kKeyCoachIsLocked(coach.id)), 0);
    } else {
      // The amount is taken from the change in the balance and not from the table: if 100 became
      // 120, the dialog has to say 20.
      EXPECT_GT(GetInt(kKeyDiamond), diamonds);
      EXPECT_EQ(Text("ContentLabel"),
                fmt::format("{} {} {}", LanguageStr(87), GetInt(kKeyDiamond) - diamonds, LanguageStr(43)));
    }
    ExpectTidy();
    Tap("ConfirmBtn");
    EXPECT_TRUE(Shown(bar + "FinishiSignSprite"));
    EXPECT_FALSE(Shown("SignBtn"));
  }
}

// The analytics plugin, which hears only the events.
struct HeardEvents : JavaObject {
  std::vector<std::string> events;

  void Call(std::string_view method, const std::vector<JavaArg>& args) override {
    if (method == UMengAnalyticsControl::Method_OnEvent) events.push_back(std::get<std::string>(args.at(0)));
  }
};

TEST_F(Menus, ASignInThatTheServerGrantsIsReportedToAnalyticsAndARefusedOneIsNot) {
  LaunchLoggedIn();
  const auto plugin = std::make_shared<HeardEvents>();
  // Put in place after the login, so that what happens before is not heard. The cast to a
  // reference throws if another kind of control is in use, which fails the test at once.
  dynamic_cast<UMengAnalyticsControl&>(*AnalyticsMgr::Instance().control).javaObject = plugin;
  Tap("SignBtn");
  Until("SignView", 2);
  Tap("SignBar/SignBtn");
  Wait(1);
  Tap("ConfirmBtn");
  EXPECT_THAT(plugin->events, testing::ElementsAre("OnSignIn"));

  std::optional<int> again;
  // Asks the server directly, because the page no longer shows a button for a day already signed
  // in.
  NetMgr::LogicHttp().HttpReqSeavenDay([&](const SignInInfo& info) { again = info.State; });
  Until([&] { return again.has_value(); }, 5);
  EXPECT_EQ(again, 1);  // one a day
  EXPECT_THAT(plugin->events, testing::ElementsAre("OnSignIn"));
}

TEST_F(Menus, TheNextSignInOpensAtMidnight) {
  LaunchLoggedIn({"--now", std::to_string(LocalTime(1'717'243'200, 23, 58)), "--language", "en"});
  Tap("SignBtn");
  Until("SignView", 2);
  Tap("SignBar/SignBtn");
  Wait(1);
  Tap("ConfirmBtn");
  EXPECT_FALSE(Shown("SignBtn"));
  Tap("ReturnBtn");
  // From 23:58 and a few seconds, 150 more lead past midnight. The game is neither restarted nor
  // logged in again, so the page has to notice the new day by itself.
  Wait(150);
  Tap("SignBtn");
  Until("SignView", 2);
  ExpectTidy();
  Tap("SignBar#2/SignBtn");
  Wait(1);
  EXPECT_EQ(Text("TitleLabel"), LanguageStr(86));
}

TEST_F(Menus, EverySettingTakesEffectAtOnceAndAgainAfterARestart) {
  LaunchLoggedIn();
  Tap("SetBtn");
  Until("SetView", 2);
  ExpectTidy();
  // Each entry is a row and the level to tap in it. The language comes last, and the check of the
  // page title shows that it took effect.
  const std::pair<const char*, int> choices[] = {
      {"GraphicsToggleList", 1},  {"BgmToggleList", 1},     {"SoundToggleList", 2}, {"CvToggleList", 0},
      {"CharacterToggleList", 0}, {"CameraToggleList", 1},  {"SceneToggleList", 0}, {"ShadowToggleList", 1},
      {"SubtitleToggleList", 1},  {"OutLineToggleList", 1}, {"UIToggleList", 1},    {"LanguageToggleList", 1},
  };
  for (const auto& [row, level] : choices) {
    Tap(fmt::format("{}/Level{}", row, level));
    Wait(0.5);
  }
  // Looks up the camera, the scenery and the managers on each call, because the restart replaces
  // them and a reference kept from before would dangle.
  const auto expectChosen = [&] {
    const SceneObject& camera = Camera::Main()->Object();
    const Scenery& scenery = *Scenery::Existing();
    EXPECT_TRUE(camera.Get<VelmoPostFx>()->PostFXEnabled);
    // Level 1 of the music gives a third of 0.2, about 0.067, whereas level 0 of the voices is
    // silence.
    EXPECT_NEAR(SoundsManager::instance()->musicSource->volume, 0.2f / 3, 1e-4f);
    EXPECT_EQ(SoundsManager::instance()->cvSource->volume, 0);
    EXPECT_FALSE(CharacterManager::instance()->character->Get<HeadCortrol>()->headLook);
    EXPECT_TRUE(camera.Get<GyroController>()->Enabled());
    EXPECT_TRUE(!scenery.Gym->IsActive() && scenery.ArtScene->IsActive() && !scenery.ShowScene->IsActive());
    EXPECT_TRUE(scenery.MainLight->softShadows);
    EXPECT_TRUE(Service<ShaderGlobals>().keywords.Has("G_SSR"));
    EXPECT_EQ(Text("PageTitle"), "Settings");
    EXPECT_EQ(Widget("PageTitle/Icon").Get<Icon>()->color, AccentColor(1));
    for (const auto& [row, level] : choices) {
      EXPECT_TRUE(Widget(fmt::format("{}/Level{}", row, level)).Require("Yellow").IsActive()) << row;
    }
  };
  expectChosen();
  ExpectTidy();

  // A launch without options: what is checked now can come only from what the taps stored.
  LaunchLoggedIn();
  Tap("SetBtn");
  Until("SetView", 2);
  expectChosen();
}

// Before the graphics benchmark has stored its choice, the page marks what the room shows.
TEST_F(Menus, WithNothingStoredTheSettingsMarkTheSceneryThatShows) {
  LaunchLoggedIn();
  // The test means something only while neither key is stored; otherwise the page could be marking
  // a stored choice.
  ASSERT_FALSE(PlayerUtility::HasKey(kScenePrefKey) || PlayerUtility::HasKey(kShadowPrefKey));
  const Scenery& scenery = *Scenery::Existing();
  ASSERT_TRUE(scenery.Gym->IsActive() && scenery.MainLight->softShadows);
  Tap("SetBtn");
  Until("SetView", 2);
  EXPECT_TRUE(Widget("SceneToggleList/Level1").Require("Yellow").IsActive());
  EXPECT_TRUE(Widget("ShadowToggleList/Level1").Require("Yellow").IsActive());

  // The levels of the scenery are 0 for ArtScene, 1 for Gym and 2 for ShowScene. A tap has to
  // change the room, the stored value and the mark together.
  Tap("SceneToggleList/Level2");
  Tap("ShadowToggleList/Level0");
  EXPECT_TRUE(!scenery.Gym->IsActive() && scenery.ShowScene->IsActive() && !scenery.MainLight->softShadows);
  EXPECT_EQ(GetInt(kScenePrefKey), 2);
  EXPECT_EQ(GetInt(kShadowPrefKey), 0);
  EXPECT_TRUE(Widget("SceneToggleList/Level2").Require("Yellow").IsActive());
  EXPECT_FALSE(Widget("SceneToggleList/Level1").Require("Yellow").IsActive());
}

TEST_F(Menus, LoggingOutEndsTheSessionAndTheNextLoginFindsItAsItWas) {
  LaunchLoggedIn();
  Tap("SignBtn");
  Until("SignView", 2);
  Tap("SignBar/SignBtn");
  Wait(1);
  Tap("ConfirmBtn");
  Tap("ReturnBtn");
  Tap("SetBtn");
  Until("SetView", 2);
  Tap("QuitAcountBtn");
  Wait(0.5);
  EXPECT_FALSE(NetworkUpdater::instance()->RoleData.has_value());
  EXPECT_FALSE(NetMgr::LogicHttp().IsHttpLoginOK);
  // The login page may not be among the resources. The logout must still try to open it, which
  // then shows as an error naming the page.
  if (Resources().Exists<TextResource>("Prefabs/UI/TapTapLoginView/TapTapLoginView")) {
    EXPECT_EQ(Page(), "TapTapLoginView");
  } else {
    EXPECT_THAT(Errors(), testing::Contains(testing::HasSubstr("TapTapLoginView")));
  }
  const Handle<SceneObject>& coach = CharacterManager::instance()->character;
  EXPECT_FALSE(coach->ActiveSelf());  // the camera stands where the coach does

  // The same run goes on, so the coach that was hidden has to be shown again by the login itself,
  // and the sign-in made earlier must still be marked.
  LogIn();
  EXPECT_TRUE(coach->ActiveSelf());
  EXPECT_TRUE(NetMgr::LogicHttp().IsHttpLoginOK);
  Tap("SignBtn");
  Until("SignView", 2);
  EXPECT_TRUE(Shown("SignBar/FinishiSignSprite"));
}

TEST_F(Menus, TheRecordChartsADayOnAScaleOfSixAndItsButtonsSurviveARebinding) {
  LaunchLoggedIn(
      {"--now", std::to_string(LocalTime(1'705'312'800, 10, 0)), "--language", "en"});  // 15 January
  const std::string month = ViewCommonElement::currentData().substr(0, 6);
  // 7 minutes 59 seconds, entered in seconds. The chart has six even steps, and steps of 1 would
  // end at 6, so they become 2 and the scale runs from 2 to 12.
  SetInt(kKeyDataTrainTime(month + "07"), 7 * 60 + 59);
  SetInt(kKeyDataTrainNumber(month + "03"), 25);
  Tap("RecordBtn");
  Until("RecordView", 2);
  ExpectTidy();
  EXPECT_EQ(Text("DataLabel"), "2024-01");
  EXPECT_EQ(Text("Number1Label") + " " + Text("Number6Label"), "2 12");
  EXPECT_EQ(Text("UnitLabel"), LanguageStr(60));

  // As a request behind the loading mask would.
  ViewManager::instance()->curView()->UnbindUIEvent();
  ViewManager::instance()->curView()->BindUIEvent();
  Tap("RecordToggle2");
  // For 25 repetitions six steps of 4 would end at 24, just short, so the steps are 5 and the top
  // is 30. A month without training falls back to steps of 1 and a top of 6, as December shows.
  EXPECT_EQ(Text("Number1Label") + " " + Text("Number6Label"), "5 30");
  EXPECT_EQ(GetInt(kRecordTypePrefKey), 1);
  // One tap moves one month, which also shows that binding again did not connect the button twice;
  // otherwise the label would read 2023-11.
  Tap("LastMonthBtn");
  EXPECT_EQ(Text("DataLabel"), "2023-12");
  EXPECT_EQ(Text("Number6Label"), "6");
  EXPECT_FALSE(Shown("TodayMark"));
  Tap("NextMonthBtn");
  Tap("NextMonthBtn");
  EXPECT_EQ(Text("DataLabel"), "2024-02");
  ExpectTidy();
}

TEST_F(Menus, TheRecordPageGivesTheChartsPlaceToItsLoadingLabelUntilTheMonthIsDrawn) {
  LaunchLoggedIn({"--language", "en"});
  SetInt(kRecordTypePrefKey, 1);
  Tap("RecordBtn");
  Until("RecordView", 2);
  const Handle<SceneObject> page = CurrentPage();
  std::vector<std::string> seen;
  Toggle& count = RequireNamed<Toggle>(*page, "RecordToggle2");
  // The page is kept when it is left, so this hook is still there on the second opening. It notes
  // at each change whether the chart and the loading label are active.
  count.onChange = [&](bool on) {
    seen.push_back(fmt::format("{} {} {}", on ? "on" : "off", page->Require("DataLine").ActiveSelf(),
                               page->Require("LoadingRecordLabel").ActiveSelf()));
  };
  Tap("ReturnBtn");
  Tap("RecordBtn");
  Until("RecordView", 2);
  // While the toggle is switched off the label stands in the chart's place; when it is switched on
  // the chart is drawn and the label gone. Both never show together.
  EXPECT_THAT(seen, testing::ElementsAre("off false true", "on true false"));
  EXPECT_FALSE(RequireNamed<Toggle>(*page, "RecordToggle1").IsOn());
  EXPECT_FALSE(RequireNamed<Toggle>(*page, "RecordToggle3").IsOn());
  EXPECT_FALSE(Shown("LoadingRecordLabel"));
  EXPECT_EQ(page->Require("LoadingRecordLabel").Get<Label>()->Text(), "Loading your record…");
}

TEST_F(Menus, TheAnimationTestPlaysWhatIsTypedAndRemembersIt) {
  LaunchToHome();
  Tap("ExpAnimTestBtn");
  Until("ExpAnimTestView", 2);
  ExpectTidy();
  Type("AnimInput", "Touch_Wave");
  Type("ExpInput", "../../Texts/zh_CN");  // a name cannot leave the store
  Type("CvInput", "../../../../../../etc/hostname");
  Tap("StartBtn");
  Wait(0.5);
  // The other two names lead to nothing, and that must not keep the clip from playing.
  EXPECT_EQ(CharacterManager::instance()->CoachAnimator().CurrentClipName(), "Touch_Wave");
  Tap("RetrunBtn");
  Tap("ExpAnimTestBtn");
  EXPECT_EQ(Text("ExpInput"), "../../Texts/zh_CN");
  EXPECT_EQ(PlayerUtility::GetString(kKeyLastAnimName), "Touch_Wave");
}

// Copies the values, so that a snapshot taken earlier does not change along with the coach.
std::vector<int> Values(const ShapeValues& values) { return {values.All().begin(), values.All().end()}; }

TEST_F(Menus, SlidersReshapeTheCoachAsTheyAreDraggedAndASavedShapeOutlivesARestart) {
  LaunchToHome();
  Open("MakeView", std::vector{MakeView::kWithoutLimit});
  Wait(1);
  ExpectTidy();
  // Fetches the coach's shape anew each time, since the restart replaces the character.
  const auto shape = [] { return CharacterManager::instance()->character->Get<CharacterMessage>(); };
  const std::vector<int> before = Values(shape()->jsondata.bodyData);
  Tap("MakeToggle2");
  Tap("MakeToggle1");
  Wait(0.5);
  // Changing tabs sets up other sliders, and setting them up must not count as dragging them.
  EXPECT_EQ(Values(shape()->jsondata.bodyData), before);

  // The last slider of the body, wherever its row's id lies.
  const std::vector<const ConfigDataMake*>& rows = ConfigDataMake::type_Dic()[ConfigDataMake::kBody];
  const std::string field = rows.back()->paraName;  // the tables go with the game at a restart
  const int low = rows.back()->min;
  const std::string last = fmt::format("SliderRow#{}/Slider", rows.size());
  ASSERT_TRUE(SwipeUntilShown("SliderUIScrollView", last));
  const Vec2 from = Place(last);
  // 600 to the left is meant to go past the end of the track, where the slider stops at its
  // minimum.
  Drag(from, from - Vec2(600, 0));
  RunFrames(2);
  EXPECT_EQ(shape()->jsondata.bodyData[field], low);
  // The value has to reach both the data that is saved and the component that shapes the body on
  // the screen.
  EXPECT_EQ(CharacterManager::instance()->character->Get<ModifyBody>()->values[field], low);
  Tap("SaveBtn");
  EXPECT_EQ(Toast(), "保存成功");
  Tap("UseMakeBtn");
  Wait(0.5);
  EXPECT_EQ(shape()->jsondata.bodyData[field], low);
  Tap("ReturnBtn");

  LaunchToHome();
  // A saved shape goes under the coach's own body name with "_make" added, so the original remains
  // beside it. The restart must pick the saved one.
  EXPECT_EQ(shape()->characterName, ConfigDataCoach::Get(kFrontMode.UsingCoachId()).bodyData + "_make");
  EXPECT_EQ(shape()->jsondata.bodyData[field], low);
}

TEST_F(Menus, AnAdvertOpensCustomisationOnceForAFixedCoach) {
  LaunchToHome({"--language", "en"});
  Tap("MakeBtn");
  Tap("ConfirmBtn");
  WatchAdvert(true);
  Until("MakeView", 2);
  Wait(1);
  ExpectTidy();
  EXPECT_EQ(kFrontMode.SeeingCoachId(), 7);
  // The advert pays for coach 7 alone; choosing another gives a message and leaves the coach as it
  // is.
  Tap("CoachToggle#2");
  EXPECT_EQ(Toast(), "Sponsor the game to customise every coach");
  EXPECT_EQ(kFrontMode.SeeingCoachId(), 7);
}

}  // namespace
}  // namespace velmo
