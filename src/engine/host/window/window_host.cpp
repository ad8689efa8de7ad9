/*
 * Runs the game in an SDL window with an OpenGL ES context. Each AwaitFrame sleeps until the frame
 * is due, drains SDL's queue through the sensors and the translator, holds the game while the
 * window is minimised, and adds one motion reading at the end. Measure keeps the sizes that the
 * translator and the text input box depend on. Devices owns all that SDL has handed out, in an
 * order that its making and its release both rely on.
 */
#include "engine/host/window/window_host.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <utility>

#include "engine/base/error.h"
#include "engine/host/window/event_translator.h"
#include "engine/host/window/motion_sensors.h"

namespace velmo {
namespace {

using RealDuration = std::chrono::duration<double>;

constexpr glm::ivec2 kSmallestWindow{320, 180};
constexpr int kPausedPollMilliseconds = 200;

template <class Clock>
double SecondsOn() {
  return RealDuration(Clock::now().time_since_epoch()).count();
}

// Starts SDL's video and shuts SDL down at the end. The hints come before SDL_Init because some of
// them are read only while the video driver starts.
struct Video {
  Video() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that gives the window the focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise a touch would also arrive as a made-up mouse event and count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Left to itself SDL falls back on a window that nobody can see. The environment overrides this list.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on ({})", SDL_GetError());
  }
  Video(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

template <class T>
T* RequireGles(T* made) {
  if (!made) Fail("this display offers no OpenGL ES 3 ({})", SDL_GetError());
  return made;
}

SDL_Window* OpenWindow(const WindowSettings& settings) {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  return RequireGles(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      settings.size.x, settings.size.y, flags));
}

}  // namespace

// Members are made from top to bottom and released in reverse. SDL must run before the window
// opens, and the context needs the window. On the way out the sensors close first, then the
// context and the window go, and SDL_Quit comes last.
struct WindowHost::Devices {
  explicit Devices(const WindowSettings& settings)
      : window(OpenWindow(settings), SDL_DestroyWindow),
        context(RequireGles(SDL_GL_CreateContext(window.get())), SDL_GL_DeleteContext) {}

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  MotionSensors sensors;
  EventTranslator translator;
};

WindowHost::WindowHost(const WindowSettings& settings) : m_devices(std::make_unique<Devices>(settings)) {
  SDL_SetWindowMinimumSize(m_devices->window.get(), kSmallestWindow.x, kSmallestWindow.y);
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);  // a late frame had better not wait
  // On a desktop SDL 2 starts with text input switched on, which would send text events before
  // anything has asked for them.
  SDL_StopTextInput();
  Measure();
}

WindowHost::~WindowHost() = default;

void WindowHost::Present() { SDL_GL_SwapWindow(m_devices->window.get()); }

void WindowHost::AwaitFrame(std::vector<HostEvent>& events) {
  SleepUntilDue();
  TakeEvents(events);
  const auto quits = [](const HostEvent& event) { return std::holds_alternative<QuitEvent>(event); };
  const auto pauses = [](const HostEvent& event) { return std::holds_alternative<PauseEvent>(event); };
  // The frame that brings the PauseEvent still goes through, so that the game hears of it. The
  // next call stays here until an event resumes the game or quits it; other events pile up in the
  // list meanwhile.
  while (m_devices->translator.IsPaused() && std::ranges::none_of(events, pauses) &&
         std::ranges::none_of(events, quits)) {
    // Given no event to fill, SDL leaves the one it finds in the queue, where TakeEvents picks it
    // up.
    SDL_WaitEventTimeout(nullptr, kPausedPollMilliseconds);
    TakeEvents(events);
  }
  const double now = MonotonicSeconds();
  // Capped because the first frame measures from 0 and a frame after a pause from long ago. Either
  // would otherwise turn the attitude by a huge step.
  const double seconds = std::min(now - std::exchange(m_lastFrameAt, now), 0.1);
  if (const auto reading = m_devices->sensors.Read(static_cast<float>(seconds)))
    events.emplace_back(*reading);
}

void WindowHost::SleepUntilDue() {
  const double now = MonotonicSeconds();
  // Counts from the last due time and not from now, so oversleeping does not add up. At 60 frames
  // per second and a last due time of 10.000 s, arriving at 10.010 sleeps until about 10.017.
  // Arriving at 10.050 sleeps not at all and counts on from 10.050, so lost frames are not made up
  // in a rush.
  m_frameDueAt = std::max(m_frameDueAt + m_frameSeconds, now);
  std::this_thread::sleep_for(RealDuration(m_frameDueAt - now));
}

void WindowHost::TakeEvents(std::vector<HostEvent>& events) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Measured before translating, so that pointer events behind a resize in the queue already use
    // the new size.
    if (event.type == SDL_WINDOWEVENT) Measure();
    m_devices->sensors.Take(event);
    if (auto translated = m_devices->translator.Translate(event)) events.push_back(std::move(*translated));
  }
}

void WindowHost::Measure() {
  glm::ivec2 windowSize;
  SDL_GetWindowSize(m_devices->window.get(), &windowSize.x, &windowSize.y);
  SDL_GL_GetDrawableSize(m_devices->window.get(), &m_pixelSize.x, &m_pixelSize.y);
  // At least 1 each way, because positions are divided by these sizes.
  m_pixelSize = glm::max(m_pixelSize, 1);
  m_devices->translator.windowSize = glm::max(windowSize, 1);
  m_devices->translator.pixelSize = m_pixelSize;
}

void WindowHost::SetTargetFrameRate(int framesPerSecond) {
  // A rate of 0 or less sets no limit here, and only the swap interval may then hold a frame back.
  m_frameSeconds = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0;
}

double WindowHost::MonotonicSeconds() const { return SecondsOn<std::chrono::steady_clock>(); }

double WindowHost::UnixSeconds() const { return SecondsOn<std::chrono::system_clock>(); }

std::uint32_t WindowHost::RandomSeed() const { return std::random_device()(); }

void WindowHost::AllowScreenSleep(bool allowed) {
  allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void WindowHost::BeginTextInput(Vec2 caret) {
  // The way back from the translator's ToPixels: with 2560 x 1440 pixels on 1280 x 720 units, a
  // caret at (640, 1080) gives the place (320, 180) from the top left.
  const Vec2 share = caret / Vec2(m_pixelSize);
  const glm::ivec2 place = Vec2(share.x, 1 - share.y) * m_devices->translator.windowSize;
  const SDL_Rect box{place.x, place.y, 1, 1};
  SDL_SetTextInputRect(&box);
  // A further call during typing only moves the box.
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void WindowHost::EndTextInput() { SDL_StopTextInput(); }

std::string WindowHost::Clipboard() const {
  // SDL allocates the text, so it has to go back through SDL_free.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void WindowHost::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

bool WindowHost::OpenBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace velmo
