#pragma once

#include <string>
#include <vector>

namespace velmo {

// A glTF file in which one channel of the node "Hip" goes from one value to another.
std::string ClipFile(std::string_view channel, float seconds, std::vector<float> values);

}  // namespace velmo
