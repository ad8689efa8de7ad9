#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmo::bake {

struct Note {
  double begin = 0;  // seconds
  double end = 0;
  int key = 0;  // as in MIDI, like the velocity
  int velocity = 0;
};

struct Instrument {
  std::string name;
  int program = 0;  // of General MIDI, counted from 0
  bool drums = false;
  float loudness = 0;  // decibels, against the other instruments
  float pan = 0;       // -1 is left, 1 right
  float reverb = 0.3f;
  std::vector<Note> notes;
};

// A piece of music or a sound effect. content/scores/README.md explains how one is written.
struct Score {
  bool loops = false;
  float loudness = 0;  // decibels below full scale
  double seconds = 0;  // to the end of the last bar
  std::vector<Instrument> instruments;

  // Fails, naming the phrase, on what is not notation.
  static Score Parse(std::string_view text);
};

}  // namespace velmo::bake
