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

TEST_F(Programs, AGameKilledAtAnyMomentStartsAgainWithAllThatItHadSaved) {
  // Each round stores its number, gives the store its second to reach the disk, and is killed in mid-play;
  // the next is killed while it starts. Each is waited for, so that none still holds the folder when the next
  // comes.
  const Outcome outcome = Shell(R"sh(
    for round in 1 2 3; do
      (printf 'wait 2\nopen MainView\nset Gold %s\nwait 0.1\n' $round; sleep 1.5; echo 'wait 6000'; sleep 9) |
        velmo-drive --data-dir data >answers &
      tries=0; until [ "$(wc -l <answers)" -ge 4 ] || [ $((tries += 1)) -gt 600 ]; do sleep 0.05; done
      sleep 1.6$round; kill -9 $!; wait $!
      velmo-drive --data-dir data </dev/null & sleep 0.0$round; kill -9 $!; wait $!
      echo pref Gold | velmo-drive --data-dir data
    done)sh");
  EXPECT_EQ(outcome.status, 0);
  std::string golds;
  for (int round = 1; round <= 3; ++round) golds += fmt::format("{{\"ok\":true,\"value\":{}}}\n", round);
  EXPECT_EQ(outcome.output, golds);
}

// A data folder that cannot be written stops the game with one line; a full one leaves it playing on what it
// had, tells the player so and ends in failure, and nothing that was saved before is lost. Both on folders of
// their own, where the system allows it.
TEST_F(Programs, AReadOnlyDataFolderStopsTheGameAndAFullOneKeepsWhatItHadAndSaysSo) {
  if (Shell("unshare -rm true").status != 0) GTEST_SKIP() << "no mount namespace to be had";
  const Outcome readOnly = Shell(R"(
    velmo-drive --data-dir data </dev/null 2>/dev/null
    unshare -rm sh -ec 'mount --bind data data; mount -o remount,bind,ro data data; velmo-drive --data-dir data')");
  EXPECT_EQ(readOnly.status, 1);
  EXPECT_THAT(readOnly.log,
              MatchesRegex("velmo-drive: cannot write in the data folder .*: Read-only file system\n"));

  // Its own server cannot start there; with another it plays on the costume copies of the run before.
  const Outcome full = Shell(R"(
    mkdir full
    unshare -rm sh -ec '
      mount -t tmpfs -o size=1m tmpfs full
      printf "wait 2\nopen MainView\nset Gold 5\n" | velmo-drive --data-dir full >/dev/null 2>&1
      head -c 2M /dev/zero >full/filler 2>/dev/null || true
      velmo-drive --data-dir full </dev/null || echo stopped
      (printf "wait 2\nopen MainView\nset Gold 9\nwait 2\npage\n"; sleep 3; printf "wait 0.5\ntext WindLabel\n") |
        velmo-drive --data-dir full --server http://127.0.0.1:9 || echo "exit $?"
      rm full/filler
      echo pref Gold | velmo-drive --data-dir full')");
  EXPECT_EQ(full.status, 0);
  EXPECT_EQ(full.output, R"(stopped
{"ok":true,"value":null}
{"ok":true,"value":null}
{"ok":true,"value":null}
{"ok":true,"value":null}
{"ok":true,"value":"MainView"}
{"ok":true,"value":null}
{"ok":true,"value":"进度无法保存到本机，磁盘可能已满。已同步到服务器的进度不会丢失。"}
exit 1
{"ok":true,"value":5}
)");
  EXPECT_THAT(full.log,
              HasSubstr(fmt::format("velmo-drive: database {}: disk I/O error (No space left on device)\n",
                                    folder / "full/server.db")));
  EXPECT_THAT(full.log, HasSubstr("preferences.db: database or disk is full"));
  EXPECT_THAT(full.log,
              HasSubstr(fmt::format("velmo-drive: progress could not be saved in {}\n", folder / "full")));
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
