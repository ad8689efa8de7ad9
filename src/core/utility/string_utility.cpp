/*
 * Splits text at "|" into strings or floats and replaces substrings. The float list is built from
 * the string list, so both leave out the same items and their positions match.
 */
#include "core/utility/string_utility.h"

#include <charconv>
#include <ranges>

namespace velmo::StringUtility {
namespace {

float ToFloat(std::string_view text) {
  // from_chars takes neither leading blanks nor a plus sign, so they are skipped here: " +1.5 "
  // gives 1.5.
  const std::size_t first = text.find_first_not_of(" \t+");
  if (first == std::string_view::npos) return 0;
  const char* const end = text.data() + text.find_last_not_of(" \t") + 1;
  float value = 0;
  // The number must reach up to the last character that is not blank, so "1.5x" gives 0 and not
  // 1.5.
  return std::from_chars(text.data() + first, end, value).ptr == end ? value : 0;
}

}  // namespace

std::vector<std::string> TryParseStringList(std::string_view text) {
  std::vector<std::string> items;
  for (const auto item : std::views::split(text, '|')) {
    if (!item.empty()) items.emplace_back(item.begin(), item.end());
  }
  return items;
}

std::vector<float> TryParseFloatList(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string& item : TryParseStringList(text)) numbers.push_back(ToFloat(item));
  return numbers;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
  // again: "a" to "aa" turns "aba" into "aabaa".
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace velmo::StringUtility
