#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace velmo {

enum class LogLevel { Info, Warning, Error };

// The engine log: written to standard error in every build, from any thread.
namespace Log {

void Write(LogLevel level, const std::string& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log

// Keeps a copy of what every thread logs while it lives.
class LogRecorder {
 public:
  LogRecorder();
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  // The lines of that level since they were last taken.
  std::vector<std::string> Take(LogLevel level);

 private:
  friend void Log::Write(LogLevel, const std::string&);
  std::vector<std::string> m_lines[3];
};

}  // namespace velmo
