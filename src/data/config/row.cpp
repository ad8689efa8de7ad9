/*
 * Holds the parts of a table row that do not depend on its type: the common columns, the fault
 * messages and the check for key columns. The row type comes in as type_info, only to name the
 * table in the log.
 */
#include "data/config/row.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace velmo {

void ConfigDataBase::ParseBase(RowReader& reader) {
  reader.Read({{"id", id}, {"type", type}, {"order", order}, {"name", name}});
}

// Needs ParseBase to have run, since the messages quote the row's id or order. Logging is all it
// does; the caller decides what becomes of the row.
void ConfigDataBase::LogFault(const std::type_info& row, Fault fault) const {
  switch (fault) {
    case Fault::BadCell:
      return Log::Error("{}解析出错 id = {}", TypeName(row), id);
    case Fault::RepeatedId:
      return Log::Error("{}含有多个相同id={}", TypeName(row), id);
    case Fault::RepeatedOrder:
      return Log::Error("{}含有多个相同order={}", TypeName(row), order);
  }
}

bool ConfigDataBase::CheckKey(const std::type_info& row, const Json& element, const char* column) {
  // An element that is not an object, such as a number, counts as lacking the column.
  const bool found = element.is_object() && element.contains(column);
  if (!found) Log::Error("{} dont has key : {}", TypeName(row), column);
  return found;
}

}  // namespace velmo
