#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/base/file.h"
#include "table_reporter.h"

namespace {

// From here on what the game logs, and what the programs that it starts print on standard error, goes to a
// file; the stream that is returned is the terminal's standard error.
std::FILE* MoveLogAside(const std::string& path) {
  const int log = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const int terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  std::FILE* const progress = terminal < 0 ? nullptr : fdopen(terminal, "w");
  if (log < 0 || !progress || dup2(log, STDERR_FILENO) < 0) {
    std::fprintf(stderr, "cannot write %s: the log is shown\n", path.c_str());
    return stderr;
  }
  close(log);
  std::setvbuf(progress, nullptr, _IOLBF, 0);
  std::fprintf(progress, "the log goes to %s\n", path.c_str());
  return progress;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const std::filesystem::path build = std::filesystem::path(velmo::ProgramFolder()).parent_path();
  velmo::TableReporter table(MoveLogAside(build / "velmo-bench.log"));
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
}
