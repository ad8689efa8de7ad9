#include <benchmark/benchmark.h>

#include "engine/base/error.h"
#include "engine/base/file.h"
#include "engine/base/temporary_folder.h"
#include "goal.h"
#include "resident_memory.h"
#include "support/child_process.h"

namespace velmo {
namespace {

constexpr int kMinutes = 60;
constexpr int kSettledMinutes = 10;  // what the first minutes take for good is not growth

// The game in a process of its own, so that nothing else that the bench has run counts.
class DrivenProcess {
 public:
  explicit DrivenProcess(const std::string& dataFolder)
      : m_process({ProgramFolder() + "/velmo-drive", "--data-dir", dataFolder},
                  ChildProcess::Input::Written) {}

  // The answer.
  std::string Do(const std::string& line) {
    m_process.WriteLine(line);
    std::string answer = m_process.ReadLine();
    if (!answer.starts_with(R"({"ok":true)")) Fail("\"{}\" answered {}", line, answer);
    return answer;
  }

  double Megabytes() const { return ResidentMegabytes(std::to_string(m_process.Id())); }

 private:
  ChildProcess m_process;
};

// Coach mode's workout, again and again for an hour of game time, with a frame drawn every minute.
void ResidentMemoryOverAnHourOfWorkouts(benchmark::State& state) {
  SetLimit(state, "MB", 400);
  SetLimit(state, kGrowth, 8);
  for (auto _ : state) {
    const TemporaryFolder folder;
    DrivenProcess game(folder / "data");
    game.Do("wait 2");
    game.Do("open MainView");
    double highest = 0;
    double settled = 0;
    for (int minute = 1; minute <= kMinutes; ++minute) {
      if (game.Do("page") == R"({"ok":true,"value":"ResultView"})") game.Do("tap HomeBtn");
      if (game.Do("page") == R"({"ok":true,"value":"MainView"})") {
        game.Do("tap TrainBtn");
        game.Do("wait 1");
        game.Do("tap StartTrainBtn");
      }
      game.Do("wait 60");
      game.Do("frames 1");
      const double megabytes = game.Megabytes();
      highest = std::max(highest, megabytes);
      if (minute == kSettledMinutes) settled = megabytes;
      state.counters["MB"] = highest;
      state.counters[kGrowth] = megabytes - settled;
    }
  }
}
BENCHMARK(ResidentMemoryOverAnHourOfWorkouts)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace velmo
