/*
 * Feeds the fuzz entry point 20,000 inputs made from well-formed messages and frames by cutting
 * and overwriting them. There is nothing to compare: a run passes if no reader aborts, throws or
 * crashes.
 */
#include "fuzz/readers.h"

#include <gtest/gtest.h>

#include <random>

#include "data/messages/all_messages.h"
#include "data/messages/frames.h"

namespace velmo {
namespace {

using namespace UserCmd;

// A blind and brief stand-in for ./run-libfuzzer, which needs clang.
TEST(Readers, SurviveDamagedMessagesAndFrames) {
  const PlayerData archive{
      .Diamond = -1, .Roles = {1, 300}, .ResumeInfos = {{1, 2}}, .TaskInfos = {{1, 2, 3}}};
  const std::string seeds[] = {
      Serialize(archive),
      Serialize(RetRoleLogin{
          .MyInfo = PlayerInfo{.NickName = "ann", .HeadUrl = ""}, .Data = archive, .SeavenDays = {1}}),
      Serialize(RetServerList{{{.Name = "a", .SvrUrl = "b"}}, {{true}}}),
      WriteRequest({1, "token"}, ReqUploadArchive{archive}),
      WriteReply(RetHeartBeat{1}) + WriteReply(RetArchive{.Data = archive}),
  };
  // Default-seeded, so the same inputs come in each run and a failure can be repeated.
  std::mt19937 dice;
  for (int round = 0; round < 20'000; ++round) {
    const std::string& seed = seeds[dice() % std::size(seeds)];
    // Three rounds in four keep the whole seed, and the fourth cuts it short, possibly to nothing.
    // The extra byte in front picks the reader.
    std::vector<std::uint8_t> input(1 + (dice() % 4 ? seed.size() : dice() % seed.size()));
    input.front() = dice() % 64;
    std::copy_n(seed.begin(), input.size() - 1, input.begin() + 1);
    for (int damage = dice() % 4; damage > 0; --damage) input[dice() % input.size()] = dice();
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
}

}  // namespace
}  // namespace velmo
