/*
 * Sends each line to standard error and to every living recorder. Recorders enlist themselves when
 * made, and one mutex guards both their list and the lines they hold.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <utility>

namespace velmo {
namespace {

std::mutex recordersMutex;
std::vector<LogRecorder*> recorders;

spdlog::logger& Logger() {
  static spdlog::logger logger = [] {
    spdlog::logger made("velmo", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    made.set_pattern("%T.%e %^%l%$ %v");
    return made;
  }();
  return logger;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  // The level's number indexes both the table above and a recorder's lines, so the table must keep
  // the order of LogLevel.
  const int index = static_cast<int>(level);
  // Passed as a string view, the line is not formatted again, so braces in it stay as they are.
  Logger().log(kLevels[index], spdlog::string_view_t(line));

  const std::scoped_lock lock(recordersMutex);
  for (LogRecorder* recorder : recorders) recorder->m_lines[index].push_back(line);
}

LogRecorder::LogRecorder() {
  const std::scoped_lock lock(recordersMutex);
  recorders.push_back(this);
}

LogRecorder::~LogRecorder() {
  const std::scoped_lock lock(recordersMutex);
  std::erase(recorders, this);
}

std::vector<std::string> LogRecorder::Take(LogLevel level) {
  const std::scoped_lock lock(recordersMutex);
  return std::exchange(m_lines[static_cast<int>(level)], {});
}

}  // namespace velmo
