#pragma once

#include <string>
#include <vector>

namespace velmo {

// The names of the hooks that the floors below call upward and that are still empty: none, once the game
// has started.
std::vector<std::string> UnfilledHooks();

// Throws a std::logic_error that names every empty hook.
void RequireFilledHooks();

}  // namespace velmo
