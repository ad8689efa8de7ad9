#pragma once

#include <string>
#include <vector>

namespace velmo::server {

// What one day's sign-in grants: its diamonds, or if it has none, its coach.
struct SignDay {
  int coach = 0;
  int diamonds = 0;
};

// The days of the game's sign-in table in the order of their ids. Fails with the file's name.
std::vector<SignDay> ReadSignTable(const std::string& file);

}  // namespace velmo::server
