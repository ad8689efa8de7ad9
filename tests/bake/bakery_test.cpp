/*
 * Runs the same two copying jobs through a series of bakes and reads from a log of their runs
 * which ones were repeated.
 */
#include "bake/bakery.h"

#include <gtest/gtest.h>

#include "engine/base/file.h"
#include "support/files.h"

namespace velmo::bake {
namespace {

TEST(BakeryTest, BakesOnlyWhatChangedRetriesWhatFailedAndClearsAwayTheRest) {
  const TemporaryFolder folder;
  const BakeSettings settings{.sourceFolder = folder.Path(), .outputFolder = folder / "out"};
  std::string ran;
  const auto copying = [&](const std::string& file) {
    return Job{file, {file}, [&ran, file](Workbench& bench) {
                 // Logged before the read, so that an attempt that fails for want of its input
                 // counts too.
                 ran += file;
                 bench.WriteResource(file, bench.Read(file));
               }};
  };
  const Jobs jobs = {copying("a"), copying("b")};

  ReplaceFile(folder / "a", "1");
  EXPECT_FALSE(Bake(jobs, settings));
  EXPECT_FALSE(Bake(jobs, settings));
  ReplaceFile(folder / "b", "1");
  EXPECT_TRUE(Bake(jobs, settings));
  ReplaceFile(folder / "a", "2");
  EXPECT_TRUE(Bake(jobs, settings));
  // The bakes ran "ab" with b missing, "b" again, "b" once it existed, and "a" after its change.
  EXPECT_EQ(ran, "abbba");

  EXPECT_TRUE(Bake({jobs[0]}, settings));
  EXPECT_EQ(ListFiles(folder / "out/resources"), std::vector<std::string>{"a"});
  EXPECT_EQ(ReadFile(folder / "out/resources/a"), "2");
}

}  // namespace
}  // namespace velmo::bake
