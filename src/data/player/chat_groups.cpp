#include "data/player/chat_groups.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "core/utility/string_utility.h"
#include "engine/base/json.h"

namespace velmo {
namespace {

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
  const Json file = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!file.is_object()) return {};
  ChatGroups groups;
  for (const auto& [key, weight] : file.items()) {
    if (!weight.is_number_integer()) return {};
    groups.push_back({key, weight.get<int>()});
  }
  return groups;
}

}  // namespace velmo
