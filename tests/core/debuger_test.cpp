/*
 * Checks the framing of debug log entries, the recognition of such entries, and the report of a
 * scene singleton that does not exist.
 */
#include "core/debuger.h"

#include "core/debug_manager.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using DebugerTest = EngineTest;

// Without arguments the braces of a text stay as they are, and a number followed by a text is
// joined to "42". An inserted "{1}" is not formatted a second time.
TEST_F(DebugerTest, FramesEntriesOnlyWhileSwitchedOn) {
  Debuger::LogError("unseen");
  Debuger::IsShowLog() = true;
  Debuger::Log("{0} stands");
  Debuger::Log(4, "2");
  Debuger::LogWarning("low");
  Debuger::LogError("row {0}", "{1}");
  EXPECT_THAT(log.Take(LogLevel::Info),
              ElementsAre("> -----------{0} stands------------< ", "> -----------42------------< "));
  EXPECT_THAT(TakeWarnings(), ElementsAre("> -----------WARNING [low]------------< "));
  EXPECT_THAT(TakeErrors(), ElementsAre("> -----------ERROR [row {1}]------------< "));
}

// Both the opening and the closing frame are needed, so an entry cut short does not count.
TEST_F(DebugerTest, KnowsItsOwnNotesFromOtherLines) {
  EXPECT_TRUE(Debuger::IsNote("> -----------ERROR [row]------------< "));
  EXPECT_TRUE(Debuger::IsNote("> -----------42------------< "));
  EXPECT_FALSE(Debuger::IsNote("网络链接错误！！！"));
  EXPECT_FALSE(Debuger::IsNote("> -----------ERROR [cut short"));
}

TEST_F(DebugerTest, APlayersBuildReportsAMissingSceneSingleton) {
  settings.debugBuild = false;
  // The changed setting is applied by starting the engine again.
  Restart();
  EXPECT_FALSE(DebugManager::instance());
  EXPECT_THAT(TakeErrors(), ElementsAre("DebugManager 没有实例化！"));
  const DebugManager& made = SceneObject::Create("Debug").Add<DebugManager>();
  EXPECT_EQ(DebugManager::instance().Get(), &made);
}

}  // namespace
}  // namespace velmo
