/*
 * Feeds SDL events to an EventTranslator and checks the host events that come out. The translator
 * remembers which fingers are down and whether the window is minimised, so the order of calls
 * within a test matters.
 */
#include "engine/host/window/event_translator.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

struct EventTranslatorTest : testing::Test {
  EventTranslatorTest() {
    translator.windowSize = {400, 200};
    translator.pixelSize = {800, 400};
  }

  PointerEvent Finger(Uint32 type, SDL_FingerID id) {
    const SDL_Event event{.tfinger = {.type = type, .fingerId = id, .x = 0.25f, .y = 0.25f}};
    return std::get<PointerEvent>(translator.Translate(event).value());
  }

  std::optional<HostEvent> Window(Uint8 what) {
    return translator.Translate({.window = {.type = SDL_WINDOWEVENT, .event = what}});
  }

  EventTranslator translator;
};

TEST_F(EventTranslatorTest, PointersArriveInPixelsFromTheBottomAndFingersTakeTheLowestFreeNumber) {
  const SDL_Event press{
      .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 100, .y = 50}};
  const auto mouse = std::get<PointerEvent>(translator.Translate(press).value());
  // The window's (100, 50) is (200, 100) in pixels, and y counts from the bottom: 400 - 100 = 300.
  // Fingers come as fractions: 0.25 * 800 = 200.
  EXPECT_EQ(mouse.position, Vec2(200, 300));
  EXPECT_EQ(mouse.button, MouseButton::Right);

  EXPECT_EQ(Finger(SDL_FINGERDOWN, 71).position, Vec2(200, 300));
  EXPECT_EQ(Finger(SDL_FINGERDOWN, 72).pointer, 1);
  // Lifting still reports number 0 and then frees it for 73, while 72 keeps 1.
  EXPECT_EQ(Finger(SDL_FINGERUP, 71).pointer, 0);
  EXPECT_EQ(Finger(SDL_FINGERDOWN, 73).pointer, 0);
  EXPECT_EQ(Finger(SDL_FINGERMOTION, 72).pointer, 1);
}

TEST_F(EventTranslatorTest, OnlyAMinimisedWindowResumes) {
  // Nothing was minimised yet, so this gives no event. After a minimise, maximising ends the pause
  // too.
  EXPECT_FALSE(Window(SDL_WINDOWEVENT_RESTORED));
  EXPECT_TRUE(std::get<PauseEvent>(Window(SDL_WINDOWEVENT_MINIMIZED).value()).paused);
  EXPECT_FALSE(std::get<PauseEvent>(Window(SDL_WINDOWEVENT_MAXIMIZED).value()).paused);
}

}  // namespace
}  // namespace velmo
