#pragma once

#include "engine/scene/scene_object.h"

namespace velmo {

// The coach shows an exercise over and over while a page explains it, and the camera keeps changing between
// the exercise's poses. It runs on the page's routines, so it stops when the page is hidden, and a change
// that is still awaited then finds the page gone from view and does nothing.
class Demonstration {
 public:
  struct Style {
    bool sensorClips;        // the motion-sensor version, with the phone
    bool cameraTimer;        // for a timed exercise, the camera changes every 4 s
    bool cameraAtEachStart;  // as a repetition begins
    bool cameraAtEachLoop;   // at every round of a looping clip; without, a looping clip counts as any other
  };

  // One for each page, a member of it.
  Demonstration(Component* page, Style style) : m_page(page), m_style(style) {}

  void PlaySport(int sportId);

 private:
  void Await(void (Demonstration::*next)());
  void OnSportStartOnce();
  void OnSportFinishOnce();
  void OnLoopSportFinishOnce();
  Routine RefreshPerSecond();
  bool PageIsShown() const { return m_page->Object().IsActive(); }

  Component* m_page;
  Style m_style;
  int m_sportId = 0;
};

}  // namespace velmo
