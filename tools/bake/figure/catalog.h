/*
 * A map from names to described things, read from a JSON object whose keys become the names.
 */
#pragma once

#include <map>

#include "engine/scene/fields.h"

namespace velmo::bake {

// Things that content describes under their names, as a JSON object.
template <class T>
struct Catalog : std::map<std::string, T> {
  const T& Require(const std::string& name) const {
    const auto entry = this->find(name);
    if (entry == this->end()) Fail("nothing is described under the name \"{}\"", name);
    return entry->second;
  }
};

void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit);

// An entry already in the catalog under the same name is read into again, not replaced by a fresh
// one first.
template <class T>
void ReadField(const Json& json, Catalog<T>& catalog, const SceneObject* scope) {
  ForEachMember(json,
                [&](const std::string& name, const Json& entry) { ReadField(entry, catalog[name], scope); });
}

}  // namespace velmo::bake
