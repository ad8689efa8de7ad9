/*
 * Loads the game's configuration tables at startup. For each table, Init has the JSON text read
 * and parsed, and every element that is not null is handed to its row type, which files it in its
 * own indexes. Errors in a row are logged and cost at most that row, while a table that cannot be
 * parsed ends the whole load.
 */
#include "data/config/config_manager.h"

#include <nlohmann/json.hpp>

#include "core/resources_manager.h"
#include "data/config/clothes.h"
#include "data/config/coach.h"
#include "data/config/course.h"
#include "data/config/small_tables.h"
#include "data/config/sport.h"
#include "data/config/subtitle.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace velmo {
namespace {

// Empty when there is no such table.
Json ReadTable(const std::string& path) {
  const auto resource = ResourcesManager::instance().LoadExpected<TextResource>(path);
  if (!resource) return Json::array();
  Resources().Release<TextResource>(path);
  try {
    Json table = ParseJson(resource->text);
    // An object passes as well as an array; the loop in LoadTable then visits its values and
    // ignores its keys.
    if (!table.is_structured()) Fail("expected a list of rows");
    return table;
  } catch (const std::exception& error) {
    // The failure above for a wrong top-level type also lands here, so either kind of message gets
    // the table's path in front.
    Fail("{}: {}", path, error.what());
  }
}

template <class Row>
void LoadRow(const Json& element) {
  try {
    RowReader reader(element);
    // Resolved at compile time, so a row type that declares its own Add, as ConfigDataCourse does,
    // gets its extra index filled.
    Row::Add(reader);
    // The row has been filed by now; ill-formed cells are reported but do not take it out.
    if (!reader.AllParsed()) Log::Error("::Config:Parse() PreseError: Type ={}", TypeName(typeid(Row)));
  } catch (const Error& error) {
    Log::Error("{}", error.what());
    Log::Error("type = {}", TypeName(typeid(Row)));
  }
}

template <class Row>
void LoadTable(const std::string& name) {
  for (const Json& element : ReadTable("Config/" + name)) {
    if (!element.is_null()) LoadRow<Row>(element);
  }
}

}  // namespace

void ConfigManager::Init() {
  // The flag is set before the loading starts, so a load that fails halfway is not repeated: a
  // second one would file the rows of the earlier tables twice.
  if (std::exchange(m_inited, true)) return;
  LoadTable<ConfigDataMap>("Map");
  LoadTable<ConfigDataCoach>("Coach");
  LoadTable<ConfigDataClothes>("Clothes");
  LoadTable<ConfigDataSport>("Sport");
  LoadTable<ConfigDataTask>("Task");
  LoadTable<ConfigDataMake>("Make");
  LoadTable<ConfigDataCourse>("Course");
  LoadTable<ConfigDataSign>("Sign");
  LoadTable<ConfigDataSubtitle>("Subtitle");
  LoadTable<ConfigDataLabelString>("LabelString");
}

}  // namespace velmo
