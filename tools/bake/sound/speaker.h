#pragma once

#include <string>

#include "bake/sound/sound.h"

namespace velmo::bake {

// Where the neural voices come from. The runtime is a Python with the packages of voice_runtime.txt.
struct VoiceRuntime {
  std::string python;
  std::string script;  // speaker.py of the checkout
  std::string folder;  // of voices (NAME.onnx and NAME.onnx.json), in place of the hub; empty for the hub
};

// How a line is said.
struct Manner {
  // Stretches every sound of the line: above 1 is slower, and the same line with the same seed is said the
  // same way at any length. Another seed is another way of saying it.
  float lengthScale = 1;
  int seed = 0;
  float tone = 0;   // semitones that the pitch moves, the formants staying where they are
  float range = 1;  // how widely the pitch moves about its middle, as a share of the voice's own
};

// One voice, spoken by a process of its own for as long as this lives. The voice's noise is seeded afresh for
// each line, from the voice, the seed and the text: a line sounds the same in every bake, whatever
// was said before it. Not for two threads.
class Speaker {
 public:
  Speaker(const VoiceRuntime& runtime, std::string voice);
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  // At the voice's own rate. Fails with the voice's name when it cannot be had, and with the runtime's word
  // when it cannot say this.
  Sound Say(const std::string& text, const Manner& manner);

  const std::string& Voice() const { return m_voice; }

 private:
  std::string ReadLine();
  void ReadExactly(char* into, std::size_t size);

  std::string m_voice;
  int m_id = -1;
  int m_input = -1;   // its standard input
  int m_output = -1;  // its standard output
  std::string m_pending;
};

}  // namespace velmo::bake
