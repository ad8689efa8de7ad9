/*
 * Looks up each column of a JSON row by name, turns its cell into text and hands that to the
 * parser kept with the column.
 */
#include "data/config/row_reader.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"

namespace velmo {

void RowReader::Read(std::initializer_list<Column> columns) {
  // Nothing is short-circuited here, so the columns after an ill-formed one are still filled.
  for (const Column& column : columns) m_allParsed &= column.parse(Text(column.name), column.field);
}

std::string RowReader::Text(const char* column) const {
  const auto cell = m_element.find(std::string_view(column));
  if (cell == m_element.end() || cell->is_null()) Fail("a row has no \"{}\"", column);
  return cell->is_string() ? cell->get<std::string>() : cell->dump();
}

}  // namespace velmo
