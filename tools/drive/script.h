#pragma once

#include <string>
#include <string_view>

namespace velmo {

class Driver;

// Carries out one line of a script, and answers with one line of JSON: {"ok":true,"value":...} or
// {"ok":false,"error":"..."}.
std::string RunScriptLine(Driver& driver, std::string_view line);

}  // namespace velmo
