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

// A first run with the real mouse and keyboard, at the places where a 960 x 540 window shows its buttons.
TEST_F(ProgramsDrawing, ANewPlayerClicksAndTypesTheirWayFromTheTitleToTheHomePage) {
  const VirtualDisplay display({960, 540});
  const Outcome outcome = Shell(fmt::format(R"(
    export DISPLAY={}
    velmo --size 960x540 --language en --channel account &
    timeout 60 xdotool search --sync --onlyvisible --name 'Velmo Fit' windowfocus
    click() {{ xdotool mousemove "$1" "$2" click 1; sleep "$3"; }}
    sleep 8
    click 600 358 1     # accept the terms
    click 480 270 1     # tap to start
    click 600 316 1     # all coaches
    click 480 270 3     # tap again: the account form
    click 685 204 0; xdotool type morning7
    click 660 262 0; xdotool type stretch1
    click 516 316 0.5   # agree
    click 587 374 3     # register
    click 782 374 25   # log in, and the graphics check
    click 721 454 3     # start training
    kill $!; wait $!
    printf 'pref HasAiGraph
pref PrivateAgree
' | velmo-drive)",
                                            std::getenv("DISPLAY")));
  EXPECT_EQ(outcome.output, "{\"ok\":true,\"value\":1}\n{\"ok\":true,\"value\":1}\n") << outcome.log;
}

}  // namespace
}  // namespace velmo
