#pragma once

#include <string>
#include <string_view>
#include <vector>

// Lists whose items are parted by "|". Empty items are left out.
namespace velmo::StringUtility {

std::vector<std::string> TryParseStringList(std::string_view text);
// An item that is no number counts as 0.
std::vector<float> TryParseFloatList(std::string_view text);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace velmo::StringUtility
