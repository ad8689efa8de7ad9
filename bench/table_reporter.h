#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace velmo {

// Prints one table when all benchmarks have run: each figure beside its reference and its goal.
class TableReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  const Run* Find(const std::string& name) const;
  std::vector<std::string> RowOf(const Run& run) const;

  std::vector<Run> m_runs;
};

}  // namespace velmo
