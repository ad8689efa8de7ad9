/*
 * Writes small JSON tables, runs ConfigManager::Init and checks the row classes' static indices
 * together with the logged errors. The fixture first fills ten tables with empty arrays, so a test
 * writes just the ones it is about, and Load writes one more before loading them. The indices
 * outlive a single load, which is why Init must replace their rows rather than add to them.
 * TakeErrors is compared as an ordered list, so the sequence of messages is part of what is
 * checked.
 */
#include "data/config/config_manager.h"

#include <nlohmann/json.hpp>

#include "data/config/course.h"
#include "data/config/small_tables.h"
#include "data/config/subtitle.h"
#include "engine/base/error.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ConfigLoading : public EngineTest {
 protected:
  ConfigLoading() : EngineTest(Store::Own) {
    for (const char* table :
         {"Map", "Coach", "Clothes", "Sport", "Task", "Make", "Course", "Sign", "Subtitle", "LabelString"}) {
      Write(table, "[]");
    }
  }

  void Write(const std::string& table, const std::string& json) {
    WriteResource("Config/" + table + ".json", json);
  }

  void Load(const std::string& table, const std::string& json) {
    Write(table, json);
    ConfigManager::instance().Init();
  }
};

// The type is written as quoted text and the id as a number, so reading a row must accept both
// forms. Doubled braces are how fmt writes a literal brace.
std::string Slider(int id, int type, int order, const char* name) {
  return fmt::format(
      R"({{"id": {}, "type": "{}", "order": {}, "name": "{}", "paraName": "p", "min": 0, "max": 9}})", id,
      type, order, name);
}

// The loop adds a Chinese and an English column for each text. The warm-up list is the bare number
// 1, which must be read as a list of one item.
std::string Course(int id, int type, int sex) {
  std::string row = fmt::format(R"({{"id": {}, "type": {}, "order": 1, "sex": {})", id, type, sex);
  for (const char* text : {"Name", "Time", "Cast", "Level", "Frequency", "Tag"}) {
    row += fmt::format(R"(, "Chinese{0}": "", "English{0}": "")", text);
  }
  return row + R"(, "name": "", "sportNumber": 3, "warmSportList": 1, "trainSportList": "2|3",
      "relaxSportList": "", "price": 0, "award": 0, "targetTime": 0, "photo": ""})";
}

template <class Rows>
std::string Names(const Rows& rows) {
  std::string names;
  for (const ConfigDataMake& row : rows) names += row.name;
  return names;
}

TEST_F(ConfigLoading, IndicesKeepFileOrderAndTheFirstRowOfAKey) {
  // The rows are a (id 3, order 2), b (1, 1), c (3, 3) and d (2, 1). By id, c loses to a, which
  // leaves "abd"; by order, d loses to b, which leaves "abc". A row refused by one index still
  // enters the others, so type 0 holds a, c and d. The null row is skipped without a message.
  Load("Make", fmt::format("[{}, null, {}, {}, {}]", Slider(3, 0, 2, "a"), Slider(1, 1, 1, "b"),
                           Slider(3, 0, 3, "c"), Slider(2, 0, 1, "d")));

  EXPECT_THAT(TakeErrors(),
              ElementsAre("ConfigDataMake含有多个相同id=3", "ConfigDataMake含有多个相同order=1"));
  EXPECT_EQ(Names(ConfigDataMake::id_Dic()), "abd");
  EXPECT_EQ(Names(ConfigDataMake::order_Dic()), "abc");
  EXPECT_EQ(ConfigDataMake::type_Dic()[0].size(), 3);
  EXPECT_EQ(ConfigDataMake::Get(3).name, "a");
  EXPECT_EQ(ConfigDataMake::Find(4), nullptr);
  EXPECT_THAT([] { ConfigDataMake::order_Dic()[4]; },
              ThrowsMessage<Error>("ConfigDataMake has no row with order 4"));

  // Loading again must not pile up rows, or type 0 would hold six.
  ConfigManager::instance().Init();
  EXPECT_EQ(ConfigDataMake::type_Dic()[0].size(), 3);
}

TEST_F(ConfigLoading, ABadCellKeepsItsRowAndAMissingOneDropsIt) {
  // Row 1 has an unreadable level, so it is logged but kept, and its later cells are still read.
  // Row 2 has null there, which counts as missing and drops the row. The bare 7 has no columns and
  // is dropped at id. Rows 1 and 3 remain.
  Load("Map", R"([
      {"id": 1, "type": 1, "order": 1, "name": "", "mapLevel": "x", "spotList": "1,2"},
      {"id": 2, "type": 1, "order": 1, "name": "", "mapLevel": null, "spotList": ""},
      7,
      {"id": 3, "type": 1, "order": 1, "name": "", "mapLevel": 5, "spotList": ""}])");

  EXPECT_THAT(
      TakeErrors(),
      ElementsAre("ConfigDataMap解析出错 id = 1", "::Config:Parse() PreseError: Type =ConfigDataMap",
                  HasSubstr("mapLevel"), "type = ConfigDataMap", HasSubstr("id"), "type = ConfigDataMap"));
  EXPECT_EQ(ConfigDataMap::id_mapDic().Count(), 2);
  EXPECT_THAT(ConfigDataMap::Get(1).spotList, ElementsAre(IntIntPair{1, 2}));
  EXPECT_EQ(ConfigDataMap::Get(3).mapLevel, 5);
}

TEST_F(ConfigLoading, OnlyCoursesOfTypeOneHaveAnOrderButAllHaveASex) {
  // Both courses have order 1, but course 1 is of type 2 and stays out of the order index, so they
  // do not collide.
  Load("Course", fmt::format("[{}, {}]", Course(1, 2, kSexMale), Course(2, 1, kSexMale)));

  EXPECT_EQ(ConfigDataCourse::order_Dic()[1].id, 2);
  EXPECT_THAT(ConfigDataCourse::sex_Dic()[kSexMale],
              ElementsAre(ConfigDataCourse::Find(1), ConfigDataCourse::Find(2)));
  EXPECT_FALSE(ConfigDataCourse::sex_Dic().Contains(kSexFemale));
  // The lists come in the order warm-up, training, relaxing, and an empty one keeps its place.
  EXPECT_THAT(ConfigDataCourse::Get(1).SportLists(),
              ElementsAre(ElementsAre(1), ElementsAre(2, 3), ElementsAre()));
}

TEST_F(ConfigLoading, SubtitlesAreFiledWithoutComplaint) {
  // The first row for a coach and name wins and the second is dropped silently. An unreadable
  // coach id is filed under 0, and the numeric name 12 under the text "12".
  Load("Subtitle", R"([{"coachId": 3, "name": "Start", "chinese": "开始", "english": "first"},
                       {"coachId": 3, "name": "Start", "chinese": "开始", "english": "second"},
                       {"coachId": "x", "name": 12, "chinese": "十二", "english": "twelve"}])");

  EXPECT_EQ(ConfigDataSubtitle::GetItem(3, "Start")->English, "first");
  EXPECT_EQ(ConfigDataSubtitle::GetItem(0, "12")->Chinese, "十二");
  EXPECT_EQ(ConfigDataSubtitle::GetItem(4, "Start"), nullptr);
}

TEST_F(ConfigLoading, AKeyCheckLogsEachColumnThatRowsAreFiledByAndIsMissing) {
  // A null value passes here because only the presence of the key is checked. A value that is not
  // an object lacks both keys and logs both.
  EXPECT_TRUE(ConfigDataTask::CheckKeys(ParseJson(R"({"id": 1, "type": null})")));
  EXPECT_FALSE(ConfigDataTask::CheckKeys(ParseJson(R"({"type": 1})")));
  EXPECT_FALSE(ConfigDataTask::CheckKeys(ParseJson("7")));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("ConfigDataTask dont has key : id", "ConfigDataTask dont has key : id",
                          "ConfigDataTask dont has key : type"));
}

TEST_F(ConfigLoading, AMissingTableIsPassedOverAndABrokenOneEndsTheLoad) {
  std::remove((settings.resourceFolder + "/Config/Coach.json").c_str());
  Write("Make", "[" + Slider(1, 0, 1, "a") + "]");
  Write("Subtitle", R"([{"coachId": 1, "name": "Start", "chinese": "", "english": ""}])");

  // Tables load in a fixed order. Make comes before the broken Sign and keeps its row, while
  // Subtitle comes after it and is never reached.
  EXPECT_THAT([&] { Load("Sign", "[{"); }, ThrowsMessage<Error>(HasSubstr("Config/Sign")));
  EXPECT_THAT(TakeErrors(), ElementsAre("资源为null Config/Coach"));
  EXPECT_EQ(ConfigDataMake::id_Dic().Count(), 1);
  EXPECT_EQ(ConfigDataSubtitle::GetItem(1, "Start"), nullptr);
}

}  // namespace
}  // namespace velmo
