/*
 * Writes notes to the engine's log while a switch is on, each in a frame that depends on its level
 * and by which IsNote recognises it later. The switches sit in a shared service, and the call
 * stack, if wanted, goes out first as an entry of its own.
 */
#include "core/debuger.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "engine/service.h"

namespace velmo::Debuger {
namespace {

// Indexed by LogLevel, so the order must follow that enumeration. Each frame must begin and end
// with the two constants below, or IsNote misses it.
constexpr const char* kFrames[] = {"> -----------{0}------------< ",
                                   "> -----------WARNING [{0}]------------< ",
                                   "> -----------ERROR [{0}]------------< "};
constexpr std::string_view kFrameStart = "> -----------";
constexpr std::string_view kFrameEnd = "------------< ";

struct Switches {
  bool showLog = false;
  bool openTrack = false;
};

std::string CallStack() {
  void* frames[64];
  const int count = backtrace(frames, std::size(frames));
  // backtrace_symbols returns a single malloc'ed block, or null on failure, hence std::free and
  // the test of `names` in the loop.
  const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(frames, count), std::free);
  std::string text;
  // Starts at 2 to leave out the innermost frames, normally this function and Write.
  for (int i = 2; names && i < count; ++i) text += fmt::format("{}{}", text.empty() ? "" : "\r\n", names[i]);
  return text;
}

}  // namespace

bool& IsShowLog() { return Service<Switches>().showLog; }

bool& IsOpenTrack() { return Service<Switches>().openTrack; }

// A call stack entry has no frame, so it does not count as a note.
bool IsNote(std::string_view line) { return line.starts_with(kFrameStart) && line.ends_with(kFrameEnd); }

void Write(LogLevel level, std::string_view message, fmt::format_args arguments) {
  if (!IsShowLog()) return;
  if (IsOpenTrack()) Log::Write(level, CallStack());
  // Without arguments the text bypasses vformat, which would throw on a stray brace.
  const std::string text = arguments.get(0) ? fmt::vformat(message, arguments) : std::string(message);
  Log::Write(level, fmt::format(fmt::runtime(kFrames[static_cast<int>(level)]), text));
}

}  // namespace velmo::Debuger
