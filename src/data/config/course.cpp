/*
 * Fills a course row, picks its texts by language, and adds an index by sex to those that every
 * table has.
 */
#include "data/config/course.h"

namespace velmo {
namespace {

struct Courses {
  GroupIndex<ConfigDataCourse> bySex{"sex"};
};

}  // namespace

const GroupIndex<ConfigDataCourse>& ConfigDataCourse::sex_Dic() { return Service<Courses>().bySex; }

void ConfigDataCourse::Add(RowReader& reader) {
  // The base files the row first and returns the stored one, whose address stays valid because the
  // table is a list. The index by sex keeps that address, so it must not be given a temporary. A
  // course whose id is taken still enters the group of its sex.
  const ConfigDataCourse& course = ConfigRow::Add(reader);
  Service<Courses>().bySex.Add(course.sex, course);
}

void ConfigDataCourse::Parse(RowReader& reader) {
  ParseWorkout(reader);
  reader.Read({
      {"ChineseName", ChineseName},
      {"EnglishName", EnglishName},
      {"ChineseTag", ChineseTag},
      {"EnglishTag", EnglishTag},
      {"photo", photo},
      {"price", price},
      {"sex", sex},
  });
}

void ConfigDataCourse::ShowIn(bool english) {
  ShowWorkoutIn(english);
  // Sets the course's own `name`; the one in ConfigDataBase keeps the text of the "name" column.
  name = english ? EnglishName : ChineseName;
  tag = english ? EnglishTag : ChineseTag;
}

}  // namespace velmo
