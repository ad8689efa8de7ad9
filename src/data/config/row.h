#pragma once

#include <list>
#include <string>

#include "data/config/index.h"
#include "data/config/row_reader.h"
#include "engine/service.h"

namespace velmo {

// The columns that every table but the subtitles has.
struct ConfigDataBase {
  int id = 0;
  std::string name;
  int type = 0;
  int order = 0;

  // Whether the row enters its table's order index. A table with another rule declares its own.
  bool IsOrdered() const { return true; }

 protected:
  enum class Fault { BadCell, RepeatedId, RepeatedOrder };

  void ParseBase(RowReader& reader);
  void LogFault(const std::type_info& row, Fault fault) const;
  // Logs a column that the element lacks.
  static bool CheckKey(const std::type_info& row, const Json& element, const char* column);
};

// Gives a row type its table, which is empty until ConfigManager has loaded it. References to rows last as
// long as the game. `Row` reads its own columns in `void Parse(RowReader&)`.
template <class Row>
struct ConfigRow : ConfigDataBase {
  static const Index<Row>& id_Dic() { return Service<Table>().byId; }
  static const GroupIndex<Row>& type_Dic() { return Service<Table>().byType; }
  // Orders run from 1 to Count().
  static const Index<Row>& order_Dic() { return Service<Table>().byOrder; }

  // Fails when there is no such row.
  static const Row& Get(int id) { return id_Dic()[id]; }
  static const Row* Find(int id) { return id_Dic().Find(id); }
  // For the language switch and the camera-point editor; nobody else changes a row.
  static Row& Edit(int id) { return const_cast<Row&>(Get(id)); }

  // Whether the element has both columns that rows are filed by, logging each that it lacks. The loader
  // need not ask first: reading a row without them fails.
  static bool CheckKeys(const Json& element) {
    const bool hasId = CheckKey(typeid(Row), element, "id");
    return CheckKey(typeid(Row), element, "type") && hasId;
  }

  // Reads one more row and files it, even if some of its cells are ill-formed.
  static const Row& Add(RowReader& reader) {
    Row parsed;
    parsed.ParseBase(reader);
    parsed.Parse(reader);

    Table& table = Service<Table>();
    const Row& row = table.rows.emplace_back(std::move(parsed));
    if (!reader.AllParsed()) row.LogFault(typeid(Row), Fault::BadCell);
    if (!table.byId.Add(row.id, row)) row.LogFault(typeid(Row), Fault::RepeatedId);
    table.byType.Add(row.type, row);
    if (row.IsOrdered() && !table.byOrder.Add(row.order, row))
      row.LogFault(typeid(Row), Fault::RepeatedOrder);
    return row;
  }

 private:
  struct Table {
    std::list<Row> rows;
    Index<Row> byId{"id"};
    GroupIndex<Row> byType{"type"};
    Index<Row> byOrder{"order"};
  };
};

}  // namespace velmo
