#pragma once

#include <string>

namespace velmo::ViewCommonElement {

// Starts the anti-addiction kit's real-name check for a player who did not log in through TapTap. The kit
// answers later, through its result codes.
void IsRealName(const std::string& openId);

}  // namespace velmo::ViewCommonElement
