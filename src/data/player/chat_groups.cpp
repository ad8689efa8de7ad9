/*
 * Reads weighted chat groups from two formats. The text form drops a bad entry and keeps the rest,
 * while one bad weight in the JSON form rejects the whole file, so that a caller can keep its old
 * list.
 */
#include "data/player/chat_groups.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/utility/string_utility.h"
#include "engine/base/json.h"

namespace velmo {
namespace {

// Text after a second underscore is ignored: "abc_5_x" gives abc with 5. "abc_" and "abc_5x" give
// nothing, as does a number too big for an int.
std::optional<QQInfo> ParseEntry(std::string_view entry) {
  const std::size_t mark = entry.find('_');
  if (mark == entry.npos) return {};
  std::string_view digits = entry.substr(mark + 1);
  digits = digits.substr(0, digits.find('_'));

  QQInfo group{std::string(entry.substr(0, mark))};
  const auto [stop, error] = std::from_chars(digits.begin(), digits.end(), group.Width);
  if (error != std::errc() || stop != digits.end()) return {};
  return group;
}

// A whole number that an int holds.
template <class Whole>
std::optional<int> Narrowed(Whole number) {
  return std::in_range<int>(number) ? std::optional(static_cast<int>(number)) : std::nullopt;
}

std::optional<int> WidthOf(const Json& weight) {
  // Unsigned comes first because the integer test accepts it too, and a value beyond the signed
  // 64-bit range would wrap.
  if (weight.is_number_unsigned()) return Narrowed(weight.get<std::uint64_t>());
  if (weight.is_number_integer()) return Narrowed(weight.get<std::int64_t>());
  return {};
}

}  // namespace

ChatGroups GetQQInofs(std::string_view text) {
  ChatGroups groups;
  for (const std::string& entry : StringUtility::TryParseStringList(text)) {
    const std::optional<QQInfo> group = ParseEntry(entry);
    if (group && std::ranges::count(groups, group->QQ, &QQInfo::QQ) == 0) groups.push_back(*group);
  }
  return groups;
}

std::optional<ChatGroups> ReadGroupFile(std::string_view json) {
  // Malformed text yields a discarded value, which is no object.
  const Json file = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!file.is_object()) return {};
  ChatGroups groups;
  for (const auto& [key, weight] : file.items()) {
    const std::optional<int> width = WidthOf(weight);
    if (!width) return {};
    groups.push_back({key, *width});
  }
  return groups;
}

}  // namespace velmo
