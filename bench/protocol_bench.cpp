/*
 * Times the project's own codec against libprotobuf on the same veteran archive, encoding and
 * decoding. Each benchmark of the own codec names its libprotobuf counterpart as the reference,
 * with a ratio of 1: it may take no longer.
 */
#include "data/messages/codec.h"
#include "goal.h"
#include "protocol.pb.h"
#include "veteran_archive.h"

namespace velmo {
namespace {

using Theirs = ::UserCmd::PlayerData;

void ArchiveEncodedByLibprotobuf(benchmark::State& state) {
  Theirs archive;
  // Filled from the own codec's bytes, so that both sides encode the same content.
  archive.ParseFromString(Serialize(VeteranArchive()));
  for (auto _ : state) benchmark::DoNotOptimize(archive.SerializeAsString());
}
BENCHMARK(ArchiveEncodedByLibprotobuf);

void ArchiveEncoded(benchmark::State& state) {
  const UserCmd::PlayerData archive = VeteranArchive();
  for (auto _ : state) benchmark::DoNotOptimize(Serialize(archive));
  SetGoal(state, {.reference = "ArchiveEncodedByLibprotobuf", .ratio = 1});
}
BENCHMARK(ArchiveEncoded);

void ArchiveDecodedByLibprotobuf(benchmark::State& state) {
  const std::string bytes = Serialize(VeteranArchive());
  // A new message for each parse, so its construction and destruction are timed too.
  for (auto _ : state) benchmark::DoNotOptimize(Theirs().ParseFromString(bytes));
}
BENCHMARK(ArchiveDecodedByLibprotobuf);

void ArchiveDecoded(benchmark::State& state) {
  const std::string bytes = Serialize(VeteranArchive());
  for (auto _ : state) benchmark::DoNotOptimize(UserCmd::Deserialize<UserCmd::PlayerData>(bytes));
  SetGoal(state, {.reference = "ArchiveDecodedByLibprotobuf", .ratio = 1});
}
BENCHMARK(ArchiveDecoded);

}  // namespace
}  // namespace velmo
