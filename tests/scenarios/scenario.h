#pragma once

#include <gmock/gmock.h>

#include "core/player_utility.h"
#include "drive/driver.h"
#include "support/files.h"

namespace velmo {

// The whole game on a fresh data folder, played with the driver's commands. A test fails if a command does,
// or if it leaves a line in the error log that it has not taken.
class Scenario : public testing::Test, protected Driver {
 protected:
  ~Scenario() override;

  // With options as on velmo-drive's command line. Launching again is a restart on the same data folder.
  void Launch(std::vector<std::string> options = {});
  // The same, and on to the home page the way a player goes: through the title page's questions and the
  // channel's login page on a first run, with one tap later.
  void LaunchToHome(std::vector<std::string> options = {});
  // Answers the title page's questions and taps to start.
  void PassTitlePage();
  // From the channel's login page, with `account` on the account channel.
  void LogIn();
  // The dialog's confirm button, once it has come in.
  void Confirm();
  // Until the mask of a request is down.
  void AwaitServer();
  // Swipes the list up, a row or so at a time, until the widget in it shows; false if it never does.
  bool SwipeUntilShown(std::string_view list, std::string_view widget);
  // In pixels from the top left: where a tap on the widget lands.
  Vec2 Place(std::string_view widget);
  // Expects nothing on the current page to be cut, clipped, overlapping or too small to tap.
  void ExpectTidy();
  // The Unix time of that day at that hour and minute, in the device's time zone: a value for `--now`.
  static std::int64_t LocalTime(std::int64_t day, int hour, int minute);

  TemporaryFolder folder;
  std::string account = "morning7";
  std::string password = "stretch1";
  // Applied to the settings at every launch.
  std::function<void(LaunchSettings&)> adjust;
};

}  // namespace velmo
