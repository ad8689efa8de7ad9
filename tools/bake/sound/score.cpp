/*
 * Turns the text of a score into timed notes for each instrument. Parse reads the text into a
 * Sheet, then walks its sections in order with a running clock; each phrase that a section names
 * is played from the section's start, over the section's chords, by a Player of its own. The notes
 * are appended to the instrument that the phrase names, so phrases can share one, and its notes
 * need not be in order of time. A name that is not found fails the parse.
 */
#include "bake/sound/score.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/scene/fields.h"

namespace velmo::bake {
namespace {

constexpr int kBeatsInBar = 4;
constexpr int kOctave = 12;
constexpr int kFifth = 7;
constexpr double kLegato = 0.94;  // how much of its last step a note is held

// Adds no data to its base, so Parse can copy the base part alone into the result. The notes are
// not a field of the text: PlayPhrase fills them.
struct WrittenInstrument : Instrument {
  void Describe(FieldList& fields) {
    fields.Add("name", name);
    fields.Add("program", program);
    fields.Add("drums", drums);
    fields.Add("loudness", loudness);
    fields.Add("pan", pan);
    fields.Add("reverb", reverb);
  }
};

struct Chord {
  std::string name;
  std::string notes;  // the bass first

  void Describe(FieldList& fields) {
    fields.Add("name", name);
    fields.Add("notes", notes);
  }
};

struct Phrase {
  std::string name;
  std::string instrument;
  std::vector<std::string> bars;

  void Describe(FieldList& fields) {
    fields.Add("name", name);
    fields.Add("instrument", instrument);
    fields.Add("bars", bars);
  }
};

struct Section {
  std::string chords;  // one a bar
  std::vector<std::string> play;

  void Describe(FieldList& fields) {
    fields.Add("chords", chords);
    fields.Add("play", play);
  }
};

struct Sheet {
  float tempo = 120;
  bool loops = false;
  float loudness = 0;
  std::vector<WrittenInstrument> instruments;
  std::vector<Chord> chords;
  std::vector<Phrase> phrases;
  std::vector<Section> sections;

  void Describe(FieldList& fields) {
    fields.Add("tempo", tempo);
    fields.Add("loops", loops);
    fields.Add("loudness", loudness);
    fields.Add("instruments", instruments);
    fields.Add("chords", chords);
    fields.Add("phrases", phrases);
    fields.Add("sections", sections);
  }
};

// Of two items with the same name the first is found. The reference points into the vector, which
// must not grow while it is in use.
template <class T>
T& ByName(std::vector<T>& items, const std::string& name) {
  const auto found = std::ranges::find(items, name, &T::name);
  if (found == items.end()) Fail("nothing is called \"{}\"", name);
  return *found;
}

std::vector<std::string> Words(const std::string& text, char separator = ' ') {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; std::getline(stream, word, separator);) {
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

// A drum, or a note such as "C4", "F#3" and "Bb2".
int NamedKey(const std::string& name) {
  static const std::map<std::string, int> drums = {
      {"kick", 36},       {"rim", 37},   {"snare", 38}, {"clap", 39},  {"hat", 42},
      {"low", 45},        {"open", 46},  {"mid", 47},   {"crash", 49}, {"high", 50},
      {"tambourine", 54}, {"conga", 63}, {"tumba", 64}, {"shaker", 70}};
  if (const auto drum = drums.find(name); drum != drums.end()) return drum->second;

  // The index in this string is the number of semitones above C, with the spaces in place of the
  // black keys: F is 5, B is 11.
  const std::size_t step = std::string_view("C D EF G A B").find(name.front());
  const std::string accidental = name.substr(1, name.size() - 2);
  const bool isNote = step != std::string_view::npos && std::isdigit(name.back()) &&
                      (accidental.empty() || accidental == "#" || accidental == "b");
  if (!isNote) Fail("\"{}\" is no note", name);
  // C4 is (4 + 1) * 12 + 0 = 60, F#3 is 48 + 5 + 1 = 54 and Bb2 is 36 + 11 - 1 = 46.
  return (name.back() - '0' + 1) * kOctave + static_cast<int>(step) + (accidental == "#") -
         (accidental == "b");
}

// With the chord 36 60 64 67, "r" is 36, "q" is 43, "2" is 64, "2'" is 76 and "*" is 60, 64 and
// 67. A digit past the chord's last key falls through to NamedKey, which fails. The chord must not
// be empty; ChordKeys sees to that.
std::vector<int> KeysOf(const std::string& name, const std::vector<int>& chord) {
  if (name.size() > 1 && name.ends_with('\'')) {
    std::vector<int> keys = KeysOf(name.substr(0, name.size() - 1), chord);
    for (int& key : keys) key += kOctave;
    return keys;
  }
  if (name == "*") return {chord.begin() + 1, chord.end()};
  if (name == "r") return {chord.front()};
  if (name == "q") return {chord.front() + kFifth};
  if (name.size() == 1 && name[0] >= '1' && name[0] < '0' + std::ssize(chord)) return {chord[name[0] - '0']};
  return {NamedKey(name)};
}

// Takes the mark off the step. Without one, a step on a beat is a little stronger than one between.
int TakeVelocity(std::string& step, bool onBeat) {
  const char mark = step.back();
  if (mark != '!' && mark != '?') return onBeat ? 88 : 78;
  step.pop_back();
  return mark == '!' ? 106 : 56;
}

// Plays the bars of one phrase, one after the other.
class Player {
 public:
  // Starts behind the notes already there, so a dash that opens this phrase does not lengthen a
  // note of another one.
  explicit Player(std::vector<Note>& notes) : m_notes(notes), m_firstHeld(notes.size()) {}

  void PlayBar(const std::string& bar, const std::vector<int>& chord, double begin, double seconds) {
    std::vector<std::string> steps = Words(bar);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const double stepSeconds = seconds / steps.size();
      const double now = begin + i * stepSeconds;
      // A dash leaves the mark alone, so the last notes struck go on sounding, even from the bar
      // before. A dot moves it to the end, so nothing is held. A strike moves it first and then
      // adds its notes behind it.
      if (steps[i] != "-") m_firstHeld = m_notes.size();
      // A step is on a beat when i * 4 is a multiple of the number of steps: steps 0, 2, 4 and 6
      // of eight, 0 and 3 of six.
      if (steps[i] != "-" && steps[i] != ".")
        Strike(steps[i], chord, now, i * kBeatsInBar % steps.size() == 0);
      // With steps of 0.25 s, a note struck at 0 and held by one dash ends at 0.25 + 0.94 * 0.25 =
      // 0.485 s. The span is made anew at each step because Strike may have moved the vector's
      // storage.
      for (Note& held : std::span(m_notes).subspan(m_firstHeld)) held.end = now + kLegato * stepSeconds;
    }
  }

 private:
  void Strike(std::string step, const std::vector<int>& chord, double now, bool onBeat) {
    const int velocity = TakeVelocity(step, onBeat);
    for (const std::string& name : Words(step, '+')) {
      for (const int key : KeysOf(name, chord)) m_notes.push_back({now, now, key, velocity});
    }
  }

  std::vector<Note>& m_notes;
  std::size_t m_firstHeld;
};

std::vector<int> ChordKeys(const Chord& chord) {
  std::vector<int> keys;
  for (const std::string& name : Words(chord.notes)) keys.push_back(NamedKey(name));
  if (keys.empty()) Fail("the chord \"{}\" has no notes", chord.name);
  return keys;
}

void PlayPhrase(Sheet& sheet, const Phrase& phrase, const std::vector<std::string>& chords, double begin,
                double barSeconds) try {
  // No bars must be ruled out first, since the size is a divisor. Two bars fill four chords by
  // playing twice; three bars would not fit.
  if (phrase.bars.empty() || chords.size() % phrase.bars.size() != 0) Fail("it does not fill its section");
  Player player(ByName(sheet.instruments, phrase.instrument).notes);
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    player.PlayBar(phrase.bars[bar % phrase.bars.size()], ChordKeys(ByName(sheet.chords, chords[bar])),
                   begin + bar * barSeconds, barSeconds);
  }
} catch (const Error& error) {
  Fail("phrase \"{}\": {}", phrase.name, error.what());
}

}  // namespace

Score Score::Parse(std::string_view text) {
  Sheet sheet = ParseFields<Sheet>(text);
  // At a tempo of 120 a bar lasts 4 * 60 / 120 = 2 s.
  const double barSeconds = kBeatsInBar * 60.0 / sheet.tempo;
  double seconds = 0;
  for (const Section& section : sheet.sections) {
    const std::vector<std::string> chords = Words(section.chords);
    for (const std::string& name : section.play) {
      PlayPhrase(sheet, ByName(sheet.phrases, name), chords, seconds, barSeconds);
    }
    // The clock moves on after all the section's phrases, so that they sound together.
    seconds += chords.size() * barSeconds;
  }
  return {sheet.loops, sheet.loudness, seconds, {sheet.instruments.begin(), sheet.instruments.end()}};
}

}  // namespace velmo::bake
