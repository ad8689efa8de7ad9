#include <benchmark/benchmark.h>

#include "bake/heard_voices.h"

namespace velmo::bake {
namespace {

// Not a time: how much of each voice set a speech recogniser hears, beside its speaker saying the same lines
// at its own pitch and pace. Over every other tip, half as many again as the tests hear: a finer figure.
void HearTheVoiceSet(benchmark::State& state, const VoiceSet& set) {
  Hearing hearing;
  for (auto _ : state) hearing = HearVoiceSet(set, 2);
  state.counters["% heard"] = 100 * hearing.set;
  state.counters["% " + set.speaker + " heard"] = 100 * hearing.speaker;
}

const bool kRegistered = [] {
  for (const VoiceSet& set : ShippedVoiceSets()) {
    benchmark::RegisterBenchmark(("HearTheVoiceSet/CoachRole" + std::to_string(set.id)).c_str(),
                                 HearTheVoiceSet, set)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
  }
  return true;
}();

}  // namespace
}  // namespace velmo::bake
