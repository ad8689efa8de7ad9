#include <sys/wait.h>

#include "engine/base/error.h"
#include "engine/base/file.h"
#include "scenarios/scenario.h"
#include "support/virtual_display.h"

namespace velmo {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

// The programs themselves, started by a shell in a fresh folder, with no desktop around them.
struct Programs : Scenario {
  struct Outcome {
    int status;
    std::string output;
    std::string log;
  };

  Outcome Shell(const std::string& script) const {
    ReplaceFile(folder / "script", script);
    const int status = std::system(
        fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY PATH='{}':\"$PATH\" XDG_DATA_HOME=\"$PWD\" "
                    "DBUS_SESSION_BUS_ADDRESS=disabled: SDL_AUDIODRIVER=dummy sh script >output 2>log",
                    folder.Path(), ProgramFolder())
            .c_str());
    return {WEXITSTATUS(status), ReadFile(folder / "output").value(), ReadFile(folder / "log").value()};
  }
};

using ProgramsDrawing = Programs;

TEST_F(Programs, WhatCannotStartSaysWhyInOneLine) {
  Launch();
  const std::pair<const char*, const char*> cases[] = {
      {"velmo", "no display"},
      {"SDL_VIDEODRIVER=dummy velmo", "no OpenGL ES 3"},
      {"velmo --sise 1x1", "--sise"},
      {"velmo --size 0x720", "0x720"},
      {"velmo --server ftp://host", "http"},
      {"velmo --config absent.toml", "absent.toml"},
      {"echo colour=1 >typo.toml; velmo --config typo.toml", "colour"},
      {"velmo-drive --data-dir script/data </dev/null", "cannot make the data folder"},
      {"velmo-drive --data-dir data </dev/null", "already running"},
  };
  for (const auto& [command, reason] : cases) {
    const Outcome outcome = Shell(command);
    EXPECT_EQ(outcome.status, 1) << command;
    EXPECT_THAT(outcome.log, AllOf(MatchesRegex("velmo[^\n]*\n"), HasSubstr(reason))) << command;
  }
}

TEST_F(Programs, TheDriverAnswersEveryLineAndSavesAtTheEndOfItsInput) {
  const Outcome outcome = Shell(R"(
    printf 'set Gold 12\n\nwait 0.1\nwait soon\nset Gold 1 2\ndance\nshown Nothing\npref None\nerrors\n' | velmo-drive
    echo pref Gold | velmo-drive)");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.output, R"({"ok":true,"value":null}
{"ok":true,"value":null}
{"ok":false,"error":"\"soon\" is no fit number"}
{"ok":false,"error":"\"2\" is a word too many"}
{"ok":false,"error":"there is no command \"dance\""}
{"ok":true,"value":false}
{"ok":true,"value":null}
{"ok":true,"value":[]}
{"ok":true,"value":12}
)");
}

TEST_F(ProgramsDrawing, TheDriverDrawsWhenAsked) {
  const Outcome outcome = Shell(R"(printf 'shot a b.png\nframes 3\nerrors\n' | velmo-drive --size 320x180)");
  EXPECT_THAT(outcome.output, AllOf(HasSubstr("\"p99_ms\":"), HasSubstr("[]")));
  EXPECT_THAT(ReadFile(folder / "a b.png").value_or(""), testing::StartsWith("\x89PNG"));
}

TEST_F(ProgramsDrawing, TheGameOpensItsWindowAndEndsCleanlyOnASignal) {
  const VirtualDisplay display({640, 360});
  const Outcome outcome = Shell(fmt::format(R"(
    export DISPLAY={}
    velmo --size 640x360 --language en &
    timeout 60 xdotool search --sync --onlyvisible --name 'Velmo Fit' getwindowgeometry
    sleep 1; kill $!; wait $! && echo pref Language | velmo-drive)",
                                            std::getenv("DISPLAY")));
  EXPECT_THAT(outcome.output, AllOf(HasSubstr("640x360"), HasSubstr(R"("value":1})")));
  EXPECT_THAT(outcome.log, Not(HasSubstr("error")));
}

}  // namespace
}  // namespace velmo
