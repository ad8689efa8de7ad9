#pragma once

#include <string_view>

#include "engine/base/log.h"

// The switchable log, which the game turns on in debug builds only. A message with arguments is a format
// ("{0}", "{1}"); one without is written as it stands. Main thread only.
namespace velmo::Debuger {

// Both are off until set.
bool& IsShowLog();
bool& IsOpenTrack();  // the call stack goes before each entry

void Write(LogLevel level, std::string_view message, fmt::format_args arguments);
// Whether a line of the engine's log is one of these notes, which a debug build writes even at error level.
bool IsNote(std::string_view line);

template <class... Args>
void Log(std::string_view message, const Args&... args) {
  Write(LogLevel::Info, message, fmt::make_format_args(args...));
}

// The values' texts, with nothing between them.
template <class First, class... Rest>
requires(!std::is_convertible_v<First, std::string_view>) void Log(const First& first, const Rest&... rest) {
  if (IsShowLog()) Log((fmt::format("{}", first) + ... + fmt::format("{}", rest)));
}

template <class... Args>
void LogWarning(std::string_view message, const Args&... args) {
  Write(LogLevel::Warning, message, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(std::string_view message, const Args&... args) {
  Write(LogLevel::Error, message, fmt::make_format_args(args...));
}

}  // namespace velmo::Debuger
