#pragma once

#include <string>
#include <typeinfo>

namespace velmo {

// A class's name as its declaration spells it, without namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace velmo
