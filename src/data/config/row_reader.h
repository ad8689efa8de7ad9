#pragma once

#include "data/config/values.h"
#include "engine/base/json.h"

namespace velmo {

// Fills a row's fields from one element of a table.
class RowReader {
 public:
  // A column's name and the field that it fills, of any type that TryParse reads.
  struct Column {
    template <class T>
    Column(const char* name, T& field)
        : name(name),
          field(&field),
          parse([](std::string_view text, void* value) { return TryParse(text, *static_cast<T*>(value)); }) {}

    const char* name;
    void* field;
    bool (*parse)(std::string_view text, void* field);
  };

  // The element outlives the reader.
  explicit RowReader(const Json& element) : m_element(element) {}

  // Fails on a column that is missing or null; one that is only ill-formed is remembered.
  void Read(std::initializer_list<Column> columns);
  // A string as it is, a number in decimal.
  std::string Text(const char* column) const;

  bool AllParsed() const { return m_allParsed; }

 private:
  const Json& m_element;
  bool m_allParsed = true;
};

}  // namespace velmo
