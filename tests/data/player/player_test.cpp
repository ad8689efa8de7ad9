/*
 * Tests how archives, sign-ins, upload replies and chat group lists are taken in. Archive::Apply
 * writes an archive into the integer store behind PlayerUtility and Archive::Collect builds one
 * from it again, so two tests go round that loop and look at single keys on the way. Some keys
 * carry a date, which depends on the time zone, so the fixture sets TZ and loads the configuration
 * before each of its tests.
 */
#include <cstdlib>
#include <ctime>

#include "core/player_utility.h"
#include "data/config/coach.h"
#include "data/config/config_manager.h"
#include "data/config/texts.h"
#include "data/messages/codec.h"
#include "data/messages/logic_messages.h"
#include "data/player/archive.h"
#include "data/player/player_data_manager.h"
#include "data/player/sign_model.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

using PlayerUtility::GetInt;
using PlayerUtility::SetInt;
using testing::ElementsAre;
using UserCmd::PlayerData;

// Midnight of 2024-07-02 in a zone that is two hours ahead then, but was one ahead on the first day of 1970.
constexpr int kMidnight = 1'719'871'200;

struct Player : EngineTest {
  Player() {
    // POSIX counts backwards: CET-1 is one hour ahead of UTC, and CEST, the summer time, two. With
    // the offset of 1970, kMidnight would fall at 23:00 on 1 July and give the wrong dated keys.
    SetZone("CET-1CEST,M3.5.0,M10.5.0/3");
    ConfigManager::instance().Init();
  }
  ~Player() override { SetZone(nullptr); }

  static void SetZone(const char* zone) {
    zone ? setenv("TZ", zone, true) : unsetenv("TZ");
    tzset();
  }
};

TEST_F(Player, AnArchiveLandsUnderItsKeysAndIsCollectedAgain) {
  Archive::Apply({.Diamond = 1,
                  .Roles = {5},
                  .Coats = {3},
                  .LoveAd = 4,
                  .TaskAd = 5,
                  .TaskTotal = 6,
                  .ResumeInfos = {{2, 7}},
                  .DayLoveAd = 9,
                  .UpTime = kMidnight,
                  .TaskInfos = {{.TaskId = 1, .Rate = 11, .State = 2}},
                  .FrontCoachId = 2,
                  .TrainDayTime = 14,
                  .TrainDayCount = 15,
                  .Gold = 16,
                  .Courses = {4}});
  // The dated keys take their day from UpTime. The two train mode coaches come from no field set
  // above, so 1 and 7 are what Apply falls back on. Course 1 is not among Courses and stays
  // locked.
  const std::pair<const char*, int> stored[] = {{"Diamond", 1},
                                                {"Coach5Locked", 0},
                                                {"Clothes3Locked", 0},
                                                {"WatchLoveAdTotalNumber", 4},
                                                {"WatchTaskAdTotalNumber", 5},
                                                {"TaskFinishTotalNum", 6},
                                                {"Coach2ResumeNumber", 7},
                                                {"WatchAdNumber20240702", 9},
                                                {"TaskProgress1_20240702", 11},
                                                {"TaskState1_20240702", 2},
                                                {"FrontModeUsingCoachId", 2},
                                                {"TrainModeUsingCoachId", 1},
                                                {"NewTrainModeUsingCoachId", 7},
                                                {"TrainTime20240702", 14},
                                                {"TrainNumber20240702", 15},
                                                {"Gold", 16},
                                                {"Course4Locked", 0},
                                                {"Course1Locked", 1}};
  // The default of -1 tells a missing key from a stored 0.
  for (const auto& [key, value] : stored) EXPECT_EQ(GetInt(key, -1), value) << key;

  PlayerData collected = Archive::Collect();
  // Collect leaves UpTime at 0, but Apply needs it for the dated keys, so it is checked and
  // replaced in one go. After DeleteAll the same keys must come back from the collected archive
  // alone.
  EXPECT_EQ(std::exchange(collected.UpTime, kMidnight), 0);
  EXPECT_THAT(collected.Courses, ElementsAre(4));
  PlayerUtility::DeleteAll();
  Archive::Apply(collected);
  for (const auto& [key, value] : stored) EXPECT_EQ(GetInt(key, -1), value) << key;
}

TEST_F(Player, AnotherAccountsArchiveLeavesNothingOfTheLast) {
  Archive::Apply({.UpTime = kMidnight});
  const std::string fresh = Serialize(Archive::Collect());
  Archive::Apply({.Diamond = 9,
                  .Roles = {5},
                  .Coats = {3},
                  .ResumeInfos = {{2, 7}},
                  .UpTime = kMidnight,
                  .TaskInfos = {{1, 1, 1}},
                  .Courses = {4}});
  SetInt("Coach1UsingClothesId", 3);
  SetInt("Coach2UsingClothesId", 999);

  // No archive is not the same as an empty one: this call keeps Diamond, while the Apply below
  // resets it.
  PlayerDataManager::Instance().SaveData(std::nullopt);
  EXPECT_EQ(GetInt("Diamond"), 9);

  Archive::Apply({.UpTime = kMidnight});
  EXPECT_EQ(Serialize(Archive::Collect()), fresh);
  EXPECT_EQ(GetInt("Coach1UsingClothesId"), ConfigDataCoach::Get(1).defaultClothesId);
  EXPECT_EQ(GetInt("Coach2UsingClothesId"), ConfigDataCoach::Get(2).defaultClothesId);
}

TEST_F(Player, OnlyASignInOfThisVeryDayIsTodays) {
  // From 2 July 2023 to 2 July 2024 it is 366 days, as 29 February 2024 lies between. That case
  // has the same day and month but another year.
  constexpr std::int64_t kYear = 366 * 86'400;
  const std::tuple<std::vector<std::int64_t>, std::int64_t, bool> cases[] = {
      {{}, kMidnight, false},
      {{kMidnight - 1}, kMidnight, false},
      {{kMidnight, kMidnight - 1}, kMidnight + 86'399, true},
      {{kMidnight - kYear}, kMidnight, false},
      {{UserCmd::kSignStartTime - 1}, UserCmd::kSignStartTime, false},
  };
  // The signs need not be in order: in the third case today's comes before yesterday's and still
  // counts.
  for (const auto& [signs, now, today] : cases) {
    SignModel::Instance().S2C_UpdateSign(signs, now);
    EXPECT_EQ(SignModel::Instance().TodaySign(), today) << testing::PrintToString(signs);
    EXPECT_EQ(SignModel::Instance().SignCount(), std::ssize(signs));
  }
  SignModel::Instance().S2C_UpdateSign(std::vector<std::int64_t>{kMidnight}, kMidnight);
  SignModel::Instance().FollowDay(kMidnight + 86'400);
  EXPECT_FALSE(SignModel::Instance().TodaySign());
}

TEST_F(Player, AnUploadRefusedByTheServerSaysWhyAndQuits) {
  for (const int state : {0, 6, -1, 1, 5}) {
    // Answers within the call, so the outcome is known when SaveToSever returns. It refers to this
    // round's state and is therefore set anew each time.
    PlayerDataManager::Instance().link.upload = [&](PlayerData, std::function<void(int)> done) {
      done(state);
    };
    PlayerDataManager::Instance().SaveToSever();
    const bool refused = state >= 1 && state <= 5;
    EXPECT_EQ(engine->IsQuitting(), refused) << state;
    if (refused) {
      EXPECT_THAT(TakeWarnings(), ElementsAre(GlobalDefine::LanguageStr(102 + state))) << state;
      // A quitting engine would spoil the next round's check, so it is restarted and the
      // configuration loaded again.
      Restart();
      ConfigManager::instance().Init();
    }
  }
}

TEST(ChatGroups, BadAndRepeatedEntriesAreSkipped) {
  // c has no number, d_x and e_1x no proper one, and f's does not fit an int. a_4 repeats a name,
  // so a_3 wins. What follows a second underscore is ignored.
  EXPECT_THAT(GetQQInofs("a_3|c|d_x|e_1x|f_99999999999|a_4|b_5_more|"),
              ElementsAre(QQInfo{"a", 3}, QQInfo{"b", 5}));
  EXPECT_THAT(ReadGroupFile(R"({"z": 1, "a": 2})").value(), ElementsAre(QQInfo{"z", 1}, QQInfo{"a", 2}));
  // Here one bad value rejects the whole file. 2147483648 is one more than an int holds, and
  // 18446744073709551615 would turn into -1 if cut to 32 bits.
  for (const char* file : {"", "[1]", R"({"a": 1, "b": "2"})", R"({"a": 1, "b": 2147483648})",
                           R"({"a": 18446744073709551615})", R"({"a": 1.5})"}) {
    EXPECT_FALSE(ReadGroupFile(file)) << file;
  }
}

}  // namespace
}  // namespace velmo
