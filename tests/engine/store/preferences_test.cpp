/*
 * Checks that saved values survive restarts, kills and damage to the database behind them. Values
 * go in through Preferences() and are read back after Restart(), so that they come from disk and
 * not from memory. To do damage, a test stops the engine and changes the SQLite file itself. The
 * kill test saves in a forked child that reports through a pipe.
 */
#include "engine/store/preferences.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include "engine/base/file.h"
#include "engine/store/preference_file.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct PreferencesTest : EngineTest {
  std::string path = settings.dataFolder + "/preferences.db";

  // Opens the file apart from the running store, and so sees only what has been written out.
  bool IsOnDisk(const char* key) const { return PreferenceFile(path).Read().contains(key); }

  void TamperAndRestart(const char* sql) {
    // The engine has to let go of the database before SQL changes it from outside.
    engine.reset();
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
    Restart();
  }

  // Saves two counters together, for ever, and says so after each time.
  [[noreturn]] void CountUntilKilled(int pipe) {
    Restart();
    for (int count = Preferences().Get("Gold", 0) + 1;; ++count) {
      Preferences().Set("Gold", count);
      Preferences().Set("Diamond", count);
      Preferences().Flush();
      // One byte goes out after each flush, so whoever has read one knows that a save is complete.
      if (write(pipe, "", 1) != 1) _exit(1);
    }
  }
};

TEST_F(PreferencesTest, ValuesOutliveTheGameObscuredAndKeepTheirTypes) {
  Preferences().Set("Gold", -7);
  Preferences().Set("Ratio", 0.5f);
  Preferences().Set("Flag", true);
  Preferences().Set("Name ", std::string("plain words"));
  Preferences().Set("Dropped", 1);
  Preferences().Flush();
  Preferences().Delete("Dropped");
  Restart();
  EXPECT_EQ(Preferences().Get("Gold", 0), -7);
  EXPECT_EQ(Preferences().Get("Ratio", 0.0f), 0.5f);
  EXPECT_TRUE(Preferences().Get("Flag", false));
  EXPECT_EQ(Preferences().Get("Name ", std::string()), "plain words");
  EXPECT_EQ(Preferences().Get("Name ", 3), 3);
  EXPECT_FALSE(Preferences().Find("Name") || Preferences().Find("Dropped"));
  EXPECT_THAT(*ReadFile(path), Not(HasSubstr("plain words")));
}

TEST_F(PreferencesTest, ChangesReachTheDiskAtAPauseAndByThemselves) {
  Preferences().Set("AtPause", 1);
  host.Post(PauseEvent());
  RunFrames();
  EXPECT_TRUE(IsOnDisk("AtPause"));
  Preferences().Set("Later", 1);
  // Waits 200 times 50 ms, ten seconds at most, for a save that nothing asked for.
  for (int i = 0; i < 200 && !IsOnDisk("Later"); ++i) usleep(50'000);
  EXPECT_TRUE(IsOnDisk("Later"));
}

TEST_F(PreferencesTest, AValueCopiedFromAnotherKeyReadsAsMissing) {
  Preferences().Set("Gold", 9000);
  Preferences().Set("Diamond", 1);
  TamperAndRestart(
      "UPDATE preferences SET value = (SELECT value FROM preferences WHERE name = 'Gold') "
      "WHERE name = 'Diamond'");
  EXPECT_FALSE(Preferences().Find("Diamond"));
  EXPECT_EQ(Preferences().Get("Gold", 0), 9000);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"Diamond\" has been tampered with")));
}

TEST_F(PreferencesTest, EveryUnreadableStoreIsSetAside) {
  ReplaceFile(path, "not a database at all");
  Preferences().Set("Gold", 1);
  // The text file has given way to a new store that holds Gold. Changing its key makes that one
  // unreadable too, hence two numbered files.
  TamperAndRestart("UPDATE seal SET key = zeroblob(32)");
  EXPECT_FALSE(Preferences().Find("Gold"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unreadable-1"), HasSubstr("unreadable-2")));
  EXPECT_EQ(ReadFile(path + ".unreadable-1"), "not a database at all");
  Preferences().Set("Gold", 2);
  Restart();
  EXPECT_EQ(Preferences().Get("Gold", 0), 2);
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesTheLastWholeSave) {
  for (int round = 0; round < 8; ++round) {
    // An open SQLite connection must not be carried across a fork.
    engine.reset();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) CountUntilKilled(ends[1]);
    // With the parent's writing end closed, read() returns 0 instead of waiting for ever if the
    // child dies early.
    close(ends[1]);
    char saved = 0;
    EXPECT_EQ(read(ends[0], &saved, 1), 1);
    usleep(round * 700);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ends[0]);

    Restart();
    // Each round counts on from the saved Gold and completes at least one save, so round 0 leaves
    // 1 or more and round 7 leaves 8 or more.
    EXPECT_GT(Preferences().Get("Diamond", 0), round);
    EXPECT_NEAR(Preferences().Get("Gold", 0), Preferences().Get("Diamond", 0), 1);
  }
}

}  // namespace
}  // namespace velmo
