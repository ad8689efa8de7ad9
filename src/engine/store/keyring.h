#pragma once

#include <optional>
#include <string>

// The desktop's Secret Service, holding one printable secret for each owner. A service that is absent, locked
// or slow counts as a failure: no call prompts the player or waits for more than a second.
namespace velmo::Keyring {

std::optional<std::string> Find(const std::string& owner);
bool Keep(const std::string& owner, const std::string& secret);

}  // namespace velmo::Keyring
