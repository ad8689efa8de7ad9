/*
 * Turns the text of cells into numbers, pairs and poses, and poses back into text. The overloads
 * of TryParse build on each other: a pair or a pose is split at ",", and each of its numbers goes
 * through TryParseNumber. A bad number becomes 0 and makes the result false, but the good ones
 * beside it are kept.
 */
#include "data/config/values.h"

#include <fmt/ranges.h>

#include <charconv>
#include <cmath>

#include "engine/base/log.h"

namespace velmo {
namespace {

// What from_chars does not skip itself: the white space around a number, and its plus sign.
std::string_view BareNumber(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  // For blank text the search gives npos, which min turns into the whole length; on the next line
  // npos + 1 wraps to 0, so the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  text = text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
  // "+-5" keeps its plus, so that from_chars refuses it rather than reading -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

template <class Number>
bool TryParseNumber(std::string_view text, Number& value) {
  text = BareNumber(text);
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The end check refuses "12x", whose 12 is then reset below; isfinite refuses the "inf" and
  // "nan" that from_chars accepts for a float.
  const bool good = error == std::errc() && end == text.end() && std::isfinite(value);
  if (!good) value = 0;
  return good;
}

bool TryParsePose(std::string_view text, std::initializer_list<float*> fields) {
  const std::vector<std::string_view> parts = SplitCell(text, ',');
  if (parts.size() != fields.size()) {
    Log::Error("(strArry.Length != {}) {}", fields.size(), text);
    return false;
  }
  bool good = true;
  auto part = parts.begin();
  for (float* const field : fields) good &= TryParse(*part++, *field);
  return good;
}

}  // namespace

// The pieces point into the text and must not outlive it. There is one more of them than there are
// separators, so an empty text gives one empty piece.
std::vector<std::string_view> SplitCell(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::string ToText(float number) {
  std::string text = fmt::format("{:.2f}", number);  // fmt leaves the locale out unless asked
  // The point stops the trimming: "10.00" becomes "10." and then "10", with its own zero kept.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  // -0.001 is formatted as "-0.00" and arrives here as "-0".
  return text == "-0" ? "0" : text;
}

std::string ToText(std::span<const CameraFloatData> poses) {
  std::vector<std::string> texts;
  for (const CameraFloatData& pose : poses) {
    const float numbers[] = {pose.px, pose.py, pose.pz, pose.ax, pose.ay, pose.az, pose.cz};
    std::vector<std::string> seven;
    for (const float number : numbers) seven.push_back(ToText(number));
    texts.push_back(fmt::format("{}", fmt::join(seven, ",")));
  }
  return fmt::format("{}", fmt::join(texts, "|"));
}

bool TryParse(std::string_view text, int& value) { return TryParseNumber(text, value); }
bool TryParse(std::string_view text, float& value) { return TryParseNumber(text, value); }

bool TryParse(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool TryParse(std::string_view text, IntIntPair& value) {
  value = {};
  const std::vector<std::string_view> parts = SplitCell(text, ',');
  if (parts.size() < 2) {
    Log::Error("(strArry.Length < 2) {}", text);
    return false;
  }
  const bool firstIsGood = TryParse(parts[0], value.num0);
  // The second number is read before && looks at the first, so a bad first one does not leave it
  // unread. Further pieces are ignored: "1,2,3" gives 1 and 2.
  return TryParse(parts[1], value.num1) && firstIsGood;
}

bool TryParse(std::string_view text, CameraFloatData& value) {
  value = {};
  return TryParsePose(text, {&value.px, &value.py, &value.pz, &value.ax, &value.ay, &value.az, &value.cz});
}

bool TryParse(std::string_view text, PhoneData& value) {
  value = {};
  return TryParsePose(text, {&value.px, &value.py, &value.pz, &value.rx, &value.ry, &value.rz});
}

}  // namespace velmo
