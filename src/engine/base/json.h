#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace velmo {

// Only declared here, because the whole library takes seconds to compile. A source file that looks inside a
// value includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

// Allows comments; throws on anything else that is not JSON.
Json ParseJson(std::string_view text);

}  // namespace velmo
