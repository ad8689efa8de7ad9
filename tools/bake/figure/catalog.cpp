/*
 * Visits a JSON object's members and fails with the member's name before the message, so that
 * nested names form a path.
 */
#include "bake/figure/catalog.h"

#include <nlohmann/json.hpp>

namespace velmo::bake {

void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit) {
  for (const auto& [name, value] : object.items()) {
    try {
      visit(name, value);
    } catch (const std::exception& error) {
      Fail("{}: {}", name, error.what());
    }
  }
}

}  // namespace velmo::bake
