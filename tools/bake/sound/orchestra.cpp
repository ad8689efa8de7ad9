/*
 * Plays a score through FluidSynth and returns it as one stereo sound. Perform has the synthesiser
 * record the instruments one after another, from notes sorted into key events, and then levels and
 * mixes the recordings. One synthesiser serves them all, so the sound font is loaded once and Play
 * has to reset what the instrument before left behind.
 */
#include "bake/sound/orchestra.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace velmo::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr double kRingSeconds = 3;
// Played at their full volumes, neither then takes more than a fifth of the range.
constexpr float kMusicCeiling = 0.8f;
constexpr float kEffectCeiling = 0.42f;

// General MIDI.
constexpr int kDrumChannel = 9;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;

int FrameAt(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }
int ControlValue(float fraction) { return static_cast<int>(std::lround(127 * fraction)); }

Sound Silence(double seconds) {
  return {kSampleRate, kStereo, std::vector<float>(FrameAt(seconds) * kStereo)};
}

struct KeyEvent {
  // The comparison goes by the members in this order. A key struck again in the frame where its
  // last note ends must be let go first, or the release would cut off the new stroke.
  int frame;
  int velocity;  // 0 lets the key go, and sorts before a stroke at the same time
  int key;

  auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> EventsOf(const Instrument& instrument) {
  std::vector<KeyEvent> events;
  for (const Note& note : instrument.notes) {
    events.push_back({FrameAt(note.begin), note.velocity, note.key});
    events.push_back({FrameAt(note.end), 0, note.key});
  }
  std::ranges::sort(events);
  return events;
}

// The sound font's modulators draw warnings that say nothing about the music: only errors are shown.
void ShowOnlyErrors() {
  static const bool once = [] {
    const auto show = [](int, const char* message, void*) { Log::Error("fluidsynth: {}", message); };
    for (const int level : {FLUID_PANIC, FLUID_ERR}) fluid_set_log_function(level, show, nullptr);
    for (const int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, nullptr, nullptr);
    return true;
  }();
  (void)once;
}

class Synthesiser {
 public:
  Synthesiser() {
    fluid_settings_setnum(m_settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(m_settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(m_settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(m_settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(m_settings.get(), "synth.reverb.damp", 0.4);
    // The synthesiser takes up the settings as it is made, so they have to be set before.
    m_synth.reset(new_fluid_synth(m_settings.get()));
    if (fluid_synth_sfload(m_synth.get(), kSoundFont, 1) == FLUID_FAILED) Fail("cannot load {}", kSoundFont);
  }

  Sound Play(const Instrument& instrument, double seconds) {
    const int channel = instrument.drums ? kDrumChannel : 0;
    fluid_synth_system_reset(m_synth.get());
    fluid_synth_program_change(m_synth.get(), channel, instrument.program);
    // The pan runs from -1 at the left to 1 at the right; 0 becomes 63.5 and rounds to 64, the
    // middle.
    fluid_synth_cc(m_synth.get(), channel, kPanControl, ControlValue((instrument.pan + 1) / 2));
    fluid_synth_cc(m_synth.get(), channel, kReverbControl, ControlValue(instrument.reverb));

    Sound sound = Silence(seconds);
    int frame = 0;
    for (const KeyEvent& event : EventsOf(instrument)) {
      // Renders up to the event before it takes effect: `frame` moves on while its old value
      // becomes the beginning. Events in the same frame render nothing between them. Notes must
      // lie between 0 and `seconds`, since Render writes wherever it is told.
      Render(sound, std::exchange(frame, event.frame), event.frame);
      fluid_synth_noteon(m_synth.get(), channel, event.key, event.velocity);
    }
    Render(sound, frame, sound.Frames());
    return sound;
  }

 private:
  void Render(Sound& sound, int begin, int end) {
    float* const out = sound.samples.data() + begin * kStereo;
    // Left and right share one buffer, a sample apart and in steps of two: frame 100 fills samples
    // 200 and 201.
    fluid_synth_write_float(m_synth.get(), end - begin, out, 0, kStereo, out, 1, kStereo);
  }

  // Declared before the synthesiser and so destroyed after it, which still uses them until then.
  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> m_settings{new_fluid_settings(),
                                                                            delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> m_synth{nullptr, delete_fluid_synth};
};

}  // namespace

// Each instrument is recorded alone and set to its loudness, so the balance does not hang on the sound
// font's.
Sound Perform(const Score& score) {
  ShowOnlyErrors();
  Synthesiser synthesiser;
  // A loop's mix has exactly the length of the score, while an effect gets three seconds more to
  // ring out. The tracks have the extra time in both cases.
  Sound mix = Silence(score.loops ? score.seconds : score.seconds + kRingSeconds);
  for (const Instrument& instrument : score.instruments) {
    Sound track = synthesiser.Play(instrument, score.seconds + kRingSeconds);
    track.SetLoudness(instrument.loudness);
    mix.Mix(track);
  }
  // Trimming could change the length of a loop, and with it the beat at the seam.
  if (!score.loops) mix.TrimSilence();
  mix.SetLoudness(score.loudness);
  // Comes last, since a change of loudness after it could lift peaks over the ceiling again.
  mix.Limit(score.loops ? kMusicCeiling : kEffectCeiling);
  return mix;
}

}  // namespace velmo::bake
