#pragma once

#include <string>

namespace velmo {

// What a process holds in memory, in megabytes: "self", or another by its id.
double ResidentMegabytes(const std::string& process = "self");

}  // namespace velmo
