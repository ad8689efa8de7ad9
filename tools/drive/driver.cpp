/*
 * Plays a game by posting events to a simulated host and running frames in which the game can take
 * them in. Launch builds the game but runs nothing; EnsureStarted runs the first frame once a
 * method needs it, and fails when the game has quit. Waiting goes through RunUntil, which counts
 * seconds on the host's clock, while frame timing uses the real one. Taps and drags end in Point,
 * one event and one frame at a time.
 */
#include "drive/driver.h"

#include <algorithm>
#include <chrono>

#include "app/read_streaming_assets.h"
#include "core/debuger.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/error.h"
#include "engine/base/file.h"
#include "engine/host/time.h"
#include "engine/input/motion.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/probe.h"
#include "engine/ui/ui.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

using enum PointerEvent::Phase;

constexpr int kDragFrames = 12;
constexpr double kRequestSeconds = 12;  // longer than a request may take
constexpr double kLongestCopySeconds = 10;

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes the value at the rounded-up rank: of 10 values, a share of 0.5 gives rank 5, so index 4,
// the lower of the middle two. `values` must not be empty and `share` must be above 0.
double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1];
}

}  // namespace

void Driver::Launch(LaunchSettings settings) {
  Quit();
  settings.engine.loadsTakeOneFrame = true;
  host.screenSize = settings.size;
  host.seed = settings.seed;
  // The host outlives a launch, so the time already on its clock is taken off: at 30 s, a `now` of
  // 1000 gives 970.
  if (settings.now) host.unixSecondsAtStart = static_cast<double>(*settings.now) - host.MonotonicSeconds();
  m_game.emplace(host, settings);
  Service<Audio>().output = [this](const auto& playback) { m_sounds.push_back(playback->clip->Path()); };
}

bool Driver::Quit() {
  if (IsRunning()) {
    host.Post(QuitEvent());
    RunFrames();
  }
  // Asked before the reset destroys the game. One that quit by itself is asked too; with no game
  // at all the answer is true.
  const bool saved = !m_game || m_game->SavedEverything();
  m_game.reset();
  return saved;
}

void Driver::EnsureStarted() {
  if (!IsRunning()) Fail("the game has quit");
  if (Time::Frame() == 0) RunFrames();
}

void Driver::RunFrames(int count) {
  for (int i = 0; i < count && IsRunning(); ++i) m_game->RunFrame();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  EnsureStarted();
  // Half a frame is taken off so that rounding cannot add a frame. With frames of 0.1 s, waiting 1
  // s from 0 sets the deadline to 0.95, and the tenth frame passes it even if the clock then reads
  // 0.9999.
  const double deadline = host.MonotonicSeconds() + seconds - host.frameSeconds / 2;
  while (IsRunning() && !condition()) {
    if (host.MonotonicSeconds() > deadline) return false;
    RunFrames();
  }
  return IsRunning();
}

void Driver::Wait(double seconds) {
  RunUntil([] { return false; }, seconds);
}

void Driver::Until(std::string_view page, double seconds) {
  if (RunUntil([&] { return Page() == page; }, seconds)) return;
  Fail("after {} s the page is \"{}\", not \"{}\"", seconds, Page(), page);
}

void Driver::Until(const std::function<bool()>& condition, double seconds) {
  if (!RunUntil(condition, seconds))
    Fail("what was awaited did not happen in {} s, on \"{}\"", seconds, Page());
}

void Driver::Point(PointerEvent::Phase phase, Vec2 pixel) {
  host.Post(PointerEvent{phase, pixel, host.platform == Platform::Android ? 0 : PointerEvent::kMouse});
  RunFrames();
}

void Driver::Click(Vec2 pixel) {
  EnsureStarted();
  Point(Down, pixel);
  Point(Up, pixel);
}

std::vector<std::string> Driver::Errors() {
  std::vector<std::string> errors = log.Take(LogLevel::Error);
  std::erase_if(errors, Debuger::IsNote);
  return errors;
}

// As a player waits while a request covers the screen.
void Driver::Tap(std::string_view path) {
  // The result is not looked at: if the mask is still there in the end, the steps below decide
  // whether the tap can be made.
  RunUntil([] { return !probe::Find("Notices/Mask", {}); }, kRequestSeconds);
  Click(probe::TapPoint(Widget(path)));
}

void Driver::TapAt(Vec2 place) { Click(ToPixel(place)); }

void Driver::Drag(Vec2 from, Vec2 to) {
  EnsureStarted();
  Point(Down, ToPixel(from));
  for (int i = 1; i <= kDragFrames; ++i) {
    // The phase is spelled out since plain Move would name the method here. A drag from x = 0 to
    // 120 moves to 10, 20 and so on, up to 120 itself.
    Point(PointerEvent::Phase::Move, ToPixel(glm::mix(from, to, static_cast<float>(i) / kDragFrames)));
  }
  Point(Up, ToPixel(to));
}

void Driver::Press(Key key) { Stroke({key}); }

void Driver::Stroke(KeyEvent event) {
  EnsureStarted();
  for (const bool down : {true, false}) {
    event.down = down;
    host.Post(event);
    RunFrames();
  }
}

void Driver::Type(std::string_view path, std::string_view text) {
  Tap(path);
  if (!Ui().Focus()) Fail("{} takes no text", path);
  // Selecting and deleting come first so that even an empty `text` replaces what was there.
  Stroke({.key = Key::A, .control = true});
  Press(Key::Backspace);
  host.Post(TextEvent{std::string(text)});
  RunFrames();
}

void Driver::Move(float pitch, float g) {
  EnsureStarted();
  host.Post(HeldAt(pitch, g));
}

SceneObject& Driver::Widget(std::string_view path) { return probe::Require(path, CurrentPage()); }

std::string Driver::Text(std::string_view path) { return probe::Text(Widget(path)); }

bool Driver::Shown(std::string_view path) {
  const Handle<SceneObject> widget = probe::Find(path, CurrentPage());
  return widget && probe::IsShown(*widget);
}

void Driver::Shot(const std::string& file) {
  EnsureStarted();
  ReplaceFile(file, Service<Graphics>().Shot().ToPng());
}

FrameTimes Driver::Frames(int count) {
  EnsureStarted();
  if (count < 1) Fail("at least one frame is needed");
  Graphics& graphics = Service<Graphics>();
  std::vector<double> logic;
  std::vector<double> whole;
  for (int i = 0; i < count; ++i) {
    logic.push_back(MillisecondsOf([&] { RunFrames(); }));
    graphics.DrawUnseen(true);
    // Drawing is timed apart and added, so the switching of DrawUnseen counts in neither series.
    whole.push_back(logic.back() + MillisecondsOf([&] { graphics.DrawFrame(); }));
    graphics.DrawUnseen(false);
  }
  return {Percentile(whole, 0.5), Percentile(whole, 0.99), Percentile(logic, 0.5)};
}

Handle<SceneObject> Driver::CurrentPage() {
  EnsureStarted();
  const Handle<ViewBase> page = ViewManager::instance()->curView();
  return page ? Handle(page->Object()) : nullptr;
}

std::string Driver::Page() {
  const Handle<SceneObject> page = CurrentPage();
  return page ? page->name : "";
}

void Driver::Open(std::string_view page, std::span<const int> arguments) {
  const ViewType type = ViewDefine::TypeNamed(page);
  // Checked before EnsureStarted, so a wrong name fails without running a frame.
  if (type == ViewType::None) Fail("there is no page \"{}\"", page);
  EnsureStarted();
  // A page shown before the costume files are in the data folder could not dress its coach.
  const Handle<ReadStreamingAssets> copy = Service<Scene>().Top().GetBelow<ReadStreamingAssets>();
  Until([&] { return !copy || copy->Finished(); }, kLongestCopySeconds);
  ShowView(type, {arguments.begin(), arguments.end()});
  RunFrames();
}

}  // namespace velmo
