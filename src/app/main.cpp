/*
 * Opens the window, builds the game on it and runs frames until the game quits; progress left
 * unsaved at that point ends the program as a failure.
 */
#include "app/game.h"
#include "engine/audio/speaker.h"
#include "engine/base/error.h"
#include "engine/host/window/window_host.h"
#include "engine/render/graphics.h"

namespace velmo {
namespace {

void Play(LaunchSettings settings) {
  settings.engine.useKeyring = true;
  // Locals end in reverse order: the speaker first, then the game, then its window.
  WindowHost window({.title = "Velmo Fit", .size = settings.size, .fullscreen = settings.fullscreen});
  Game game(window, settings);
  const Speaker speaker(Service<Audio>());
  Service<Graphics>().DrawToWindow([&] { window.Present(); });
  while (!game.IsQuitting()) game.RunFrame();
  if (!game.SavedEverything()) Fail("progress could not be saved in {}", settings.engine.dataFolder);
}

}  // namespace
}  // namespace velmo

int main(int argc, char** argv) { return velmo::RunProgram(velmo::Program::Game, argc, argv, velmo::Play); }
