/*
 * Fills the bake's settings and the voices' runtime from the command line and the environment,
 * then runs the jobs. The exit code is 0 only when Bake reports success or the parser ends the
 * program for help; an exception is logged and gives 1.
 */
#include <CLI/CLI.hpp>
#include <thread>

#include "bake/bakery.h"
#include "bake/sound/speaker.h"
#include "engine/base/file.h"
#include "engine/base/log.h"

int main(int argc, char** argv) try {
  using namespace velmo::bake;
  // hardware_concurrency() may return 0 when the number is unknown, hence the floor of one thread.
  BakeSettings settings{.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))};

  CLI::App options("Turns content/ into the game's resources.", "velmo-bake");
  options.add_option("--source", settings.sourceFolder, "The checkout")
      ->required()
      ->check(CLI::ExistingDirectory);
  options.add_option("--output", settings.outputFolder, "The build's share/velmo folder")->required();
  options.add_option("--only", settings.only, "Run just the jobs whose name contains this");
  options
      .add_option("--cache", settings.cacheFolder, "Share results with other checkouts through this folder")
      ->envname("VELMO_BAKE_CACHE");
  options.add_option("--threads", settings.threads)
      ->envname("VELMO_BAKE_THREADS")
      ->check(CLI::PositiveNumber);
  // Set before the option is added, because capture_default_str() takes the value of that moment
  // for the help text.
  VoiceRuntime voices{.python = velmo::ProgramFolder() + "/../voice-runtime/bin/python3"};
  options
      .add_option("--python", voices.python, "The Python that has the voices' runtime (./run installs it)")
      ->envname("VELMO_VOICE_PYTHON")
      ->capture_default_str();
  options
      .add_option("--voices", voices.folder,
                  "A folder of neural voices (NAME.onnx and NAME.onnx.json), in place of downloading them")
      ->envname("VELMO_VOICES")
      ->check(CLI::ExistingDirectory);
  // Returns from main by itself on a bad option or a call for help.
  CLI11_PARSE(options, argc, argv);
  // Has to wait for the parse, which fills in the source folder.
  voices.script = settings.sourceFolder + "/tools/bake/sound/speaker.py";

  return Bake(AllJobs(Workbench(settings.sourceFolder, settings.outputFolder), voices), settings) ? 0 : 1;
} catch (const std::exception& error) {
  velmo::Log::Error("{}", error.what());
  return 1;
}
