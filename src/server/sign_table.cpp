/*
 * Gathers the rows of a JSON file by id and returns them without the ids, so a caller knows a day
 * by its position alone.
 */
#include "server/sign_table.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/file.h"
#include "engine/base/json.h"

namespace velmo::server {

std::vector<SignDay> ReadSignTable(const std::string& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) Fail("cannot read the sign-in table {}", file);

  // Ids 5, 1, 2 come out as 1, 2, 5 at positions 0 to 2, and a repeated id keeps its last row.
  std::map<int, SignDay> byId;
  try {
    for (const Json& row : ParseJson(*text))
      byId[row.at("id")] = {row.at("getCoachId"), row.value("diamondReward", 0)};
  } catch (const Json::exception& error) {
    Fail("{}: {}", file, error.what());
  }
  std::vector<SignDay> days;
  for (const auto& [id, day] : byId) days.push_back(day);
  return days;
}

}  // namespace velmo::server
