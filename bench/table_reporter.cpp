/*
 * Collects the measured runs as they come in and, once all are in, turns them into aligned columns
 * of text. ReportRuns stores the runs, Finalize makes rows of them through RowOf, and Print lays
 * the rows out. A run's label names another run as its reference, which gives the ratio. Goals and
 * limits travel as ordinary counters of a run: Verdict reads them and OtherCounters leaves them
 * out.
 */
#include "table_reporter.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "goal.h"

namespace velmo {
namespace {

using Run = benchmark::BenchmarkReporter::Run;
using Row = std::vector<std::string>;

std::string NameOf(const Run& run) {
  const benchmark::BenchmarkName& name = run.run_name;
  return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
}

double SecondsOf(const Run& run) { return run.real_accumulated_time / static_cast<double>(run.iterations); }

// A counter the run lacks reads as 0, which Verdict takes to mean that no such goal was set.
double CounterOf(const Run& run, const char* name) {
  const auto found = run.counters.find(name);
  return found == run.counters.end() ? 0 : found->second.value;
}

std::string FormatTime(double seconds) {
  // The bound is 0.9995 and not 1 because three digits round up from there: 0.9996 s prints as "1
  // s" rather than "1e+03 ms". 0.0123 s fails the first test and prints as "12.3 ms".
  for (const char* const unit : {"s", "ms", "us"}) {
    if (seconds >= 0.9995) return fmt::format("{:.3g} {}", seconds, unit);
    seconds *= 1000;
  }
  return fmt::format("{:.3g} ns", seconds);
}

bool IsLimit(const std::string& counter) { return counter.starts_with(kLimitPrefix); }

// `ratio` is 0 when the reference has not run.
std::string Verdict(const Run& run, double ratio) {
  const double longest = CounterOf(run, kGoalSeconds);
  const double highest = ratio > 0 ? CounterOf(run, kGoalRatio) : 0;
  std::vector<std::string> goals;
  bool missed = false;
  if (longest > 0) {
    goals.push_back(FormatTime(longest));
    // A time equal to the goal still meets it. One miss marks the whole line: a goal of 0.05 s and
    // a run of 60 ms give "50 ms: MISSED".
    missed = missed || SecondsOf(run) > longest;
  }
  if (highest > 0) {
    goals.push_back(fmt::format("{:g}x", highest));
    missed = missed || ratio > highest;
  }
  for (const auto& [name, limit] : run.counters) {
    if (!IsLimit(name)) continue;
    const std::string counter = name.substr(kLimitPrefix.size());
    goals.push_back(fmt::format("{} <= {:g}", counter, limit.value));
    missed = missed || CounterOf(run, counter.c_str()) > limit.value;
  }
  if (goals.empty()) return "";
  return fmt::format("{}: {}", fmt::join(goals, ", "), missed ? "MISSED" : "met");
}

std::string OtherCounters(const Run& run) {
  std::string text;
  for (const auto& [name, counter] : run.counters) {
    if (name != kGoalSeconds && name != kGoalRatio && !IsLimit(name))
      text += fmt::format("{} {:.5g}  ", name, counter.value);
  }
  return text;
}

void Print(const std::vector<Row>& rows) {
  // The first row sets the number of columns, so rows must not be empty and no row may be longer
  // than the first.
  std::vector<std::size_t> widths(rows.front().size());
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  for (const Row& row : rows) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) line += fmt::format("{:{}}", row[i], widths[i] + 3);
    fmt::print("{}\n", line.substr(0, line.find_last_not_of(' ') + 1));
  }
}

}  // namespace

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // With repetitions the library also reports aggregates such as the mean, which would otherwise
    // count as further figures.
    if (run.run_type != Run::RT_Iteration) continue;
    fmt::print(m_progress, "measured {}: {}\n", m_runs.size() + 1, NameOf(run));
    m_runs.push_back(run);
  }
}

void TableReporter::Finalize() {
  std::vector<Row> rows = {{"figure", "time", "reference", "its time", "ratio", "goal", "counters"}};
  for (const Run& run : m_runs) {
    // A failed reference keeps a row of its own, since Find hides it from the runs that name it
    // and its error would show nowhere.
    const bool isReference = std::ranges::count(m_runs, NameOf(run), &Run::report_label) > 0;
    if (!isReference || run.error_occurred) rows.push_back(RowOf(run));
  }
  Print(rows);
}

const Run* TableReporter::Find(const std::string& name) const {
  const auto found = std::ranges::find(m_runs, name, NameOf);
  return found == m_runs.end() || found->error_occurred ? nullptr : &*found;
}

Row TableReporter::RowOf(const Run& run) const {
  if (run.error_occurred) return {NameOf(run), "failed", "", "", "", "", run.error_message};
  const Run* const reference = Find(run.report_label);
  const double ratio = reference ? SecondsOf(run) / SecondsOf(*reference) : 0;
  return {NameOf(run),
          FormatTime(SecondsOf(run)),
          run.report_label,
          reference ? FormatTime(SecondsOf(*reference)) : "",
          reference ? fmt::format("{:.2f}x", ratio) : "",
          Verdict(run, ratio),
          OtherCounters(run)};
}

}  // namespace velmo
