#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// A chat group's key or link, and its weight in the draw for the one that the player is sent to.
struct QQInfo {
  std::string QQ;
  int Width = 0;

  bool operator==(const QQInfo&) const = default;
};

// In the order given, each key once.
using ChatGroups = std::vector<QQInfo>;

// From "key_weight|key_weight". An entry without a weight, or whose key has been seen, is skipped.
ChatGroups GetQQInofs(std::string_view text);
// Nothing unless the text is a JSON object of integers.
std::optional<ChatGroups> ReadGroupFile(std::string_view json);

}  // namespace velmo
