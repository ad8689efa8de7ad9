/*
 * Turns a phrase into the anchoring of two axes, and finds where a length starts between two
 * edges. Amend takes words in pairs, ReadWord collects them in one Amendment per axis, and ApplyTo
 * changes the anchorings once the whole phrase is read. Where two words set the same value, the
 * later one wins.
 */
#include "engine/ui/layout/placement.h"

#include <charconv>

#include "engine/scene/fields.h"

namespace velmo {
namespace {

using enum Anchoring::Sizing;

std::string_view TakeWord(std::string_view& phrase) {
  // With nothing but spaces left, the search gives npos. The minimum then removes just what there
  // is, and the empty word tells Amend to stop.
  phrase.remove_prefix(std::min(phrase.find_first_not_of(' '), phrase.size()));
  const std::string_view word = phrase.substr(0, phrase.find(' '));
  phrase.remove_prefix(word.size());
  return word;
}

float ToNumber(std::string_view word) {
  float number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // The number must reach the end of the word, so "12px" fails instead of being read as 12.
  if (error != std::errc() || end != word.end()) Fail("expected a number, found \"{}\"", word);
  return number;
}

// What one phrase says about one axis.
struct Amendment {
  std::optional<float> low, high, shift, longest;
  std::string_view length;

  void ApplyTo(Anchoring& anchoring) const {
    // One position replaces all three: "x 5" also drops the edges set by an earlier "left 10 right
    // 10".
    if (low || high || shift) {
      anchoring.low = low;
      anchoring.high = high;
      anchoring.shift = shift.value_or(0);
    }
    anchoring.longest = longest.value_or(anchoring.longest);
    if (!length.empty()) {
      anchoring.sizing = length == "fit" ? Fit : length == "fill" ? Fill : Fixed;
      if (anchoring.sizing == Fixed) anchoring.length = ToNumber(length);
    } else if (low && high) {
      // Two edges without a length in the same phrase undo an earlier fixed length, so that the
      // object stretches between them.
      anchoring.sizing = Auto;
    }
  }
};

void ReadWord(std::string_view word, std::string_view value, Amendment& x, Amendment& y) {
  const std::pair<std::string_view, std::optional<float>*> distances[] = {
      {"left", &x.low},   {"right", &x.high}, {"x", &x.shift}, {"max-width", &x.longest},
      {"bottom", &y.low}, {"top", &y.high},   {"y", &y.shift}, {"max-height", &y.longest}};
  for (const auto& [name, distance] : distances) {
    if (word == name) return void(*distance = ToNumber(value));
  }
  if (word == "inset") return void(x.low = x.high = y.low = y.high = ToNumber(value));
  if (word == "width") return void(x.length = value);
  if (word == "height") return void(y.length = value);
  if (word != "size") Fail("\"{}\" does not place anything", word);
  // "380x80" is cut into 380 and 80. "fit" has no cross and goes to both axes, while "12x" leaves
  // the height empty and fails.
  const std::size_t cross = value.find('x');
  x.length = value.substr(0, cross);
  y.length = cross == std::string_view::npos ? value : value.substr(cross + 1);
  if (x.length.empty() || y.length.empty()) Fail("\"{}\" is no size", value);
}

}  // namespace

float Anchoring::Start(float from, float to, float actualLength) const {
  from += low.value_or(0);
  to -= high.value_or(0);
  if (low && !high) return from;
  if (high && !low) return to - actualLength;
  // With both edges, the centre is that of the room between the margins: from 0 to 100 with
  // margins 10 and 30, a length of 40 starts at (10 + 70 - 40) / 2 = 20.
  return (from + to - actualLength) / 2 + shift;
}

void Placement::Amend(std::string_view phrase) {
  Amendment x, y;
  for (std::string_view word = TakeWord(phrase); !word.empty(); word = TakeWord(phrase)) {
    if (word == "free") {
      free = true;
      continue;
    }
    const std::string_view value = TakeWord(phrase);
    if (value.empty()) Fail("\"{}\" needs a value", word);
    ReadWord(word, value, x, y);
  }
  x.ApplyTo(along[kHorizontal]);
  y.ApplyTo(along[kVertical]);
}

void ReadField(const Json& json, Placement& value, const SceneObject* scope) {
  std::string phrase;
  ReadField(json, phrase, scope);
  value.Amend(phrase);
}

}  // namespace velmo
