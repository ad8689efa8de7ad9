#pragma once

#include <string>

#include "data/player/chat_groups.h"

namespace velmo::ViewCommonElement {

// Draws a number from 0 to the sum of the weights, both included, and takes the first key whose running sum
// reaches it: the first key has one chance more than its weight. Empty when there are no keys.
std::string GetRanId(const ChatGroups& weights);

}  // namespace velmo::ViewCommonElement
