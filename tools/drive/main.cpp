/*
 * Runs the game for a script read from standard input, answering each line that is not blank, and
 * quits it when the input ends.
 */
#include <ctime>
#include <iostream>

#include "drive/driver.h"
#include "drive/script.h"
#include "engine/base/error.h"

namespace velmo {
namespace {

void Drive(LaunchSettings settings) {
  if (!settings.now) settings.now = std::time(nullptr);
  // Copied for the failure message, since `settings` is moved from below.
  const std::string folder = settings.engine.dataFolder;
  Driver driver;
  driver.Launch(std::move(settings));
  for (std::string line; std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::cout << RunScriptLine(driver, line) << std::endl;
  }
  if (!driver.Quit()) Fail("progress could not be saved in {}", folder);
}

}  // namespace
}  // namespace velmo

int main(int argc, char** argv) { return velmo::RunProgram(velmo::Program::Drive, argc, argv, velmo::Drive); }
