#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace velmo {

// Prints one table on standard output when all benchmarks have run: each figure beside its reference and its
// goal. Meanwhile it says on `progress` which it has measured.
class TableReporter : public benchmark::BenchmarkReporter {
 public:
  explicit TableReporter(std::FILE* progress) : m_progress(progress) {}

  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  const Run* Find(const std::string& name) const;
  std::vector<std::string> RowOf(const Run& run) const;

  std::FILE* m_progress;
  std::vector<Run> m_runs;
};

}  // namespace velmo
