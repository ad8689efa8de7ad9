/*
 * Raises the failure for both index templates, for example "... has no row with id 7".
 */
#include "data/config/index.h"

#include "engine/base/error.h"
#include "engine/base/type_name.h"

namespace velmo {

void FailOnMissingRow(const std::type_info& row, std::string_view column, int key) {
  Fail("{} has no row with {} {}", TypeName(row), column, key);
}

}  // namespace velmo
