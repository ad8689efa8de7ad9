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

// One voice, spoken by a process of its own for as long as this lives. The voice's noise is seeded when the
// process starts, so the same lines asked in the same order sound the same in every bake. Not for two
// threads.
class Speaker {
 public:
  Speaker(const VoiceRuntime& runtime, std::string voice);
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  // At the voice's own rate. `lengthScale` stretches every sound of the line: above 1 is slower.
  // Fails with the voice's name when it cannot be had, and with the runtime's word when it cannot say this.
  Sound Say(const std::string& text, float lengthScale);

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
