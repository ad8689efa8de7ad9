/*
 * Lists the courses open to a coach's sex, unlocked ones first, and fills one toggle for each. The
 * caller passes both the sex and the chosen course, so the picker keeps no choice of its own; a
 * refill rebuilds the list and hides the toggles it does not need.
 */
#include "views/pickers/course_picker.h"

#include <algorithm>

#include "core/debuger.h"
#include "data/config/course.h"
#include "data/config/texts.h"
#include "data/player/possessions.h"

namespace velmo {
namespace {

// Only a female and male pair is opposite. A course with another sex value therefore suits every
// coach, and a coach with such a value is offered every course.
bool AreOpposite(int sex, int other) {
  return (sex == kSexFemale && other == kSexMale) || (sex == kSexMale && other == kSexFemale);
}

}  // namespace

std::vector<const ConfigDataCourse*> CoursePicker::Listed(int coachSex) {
  std::vector<const ConfigDataCourse*> listed;
  for (int order = 1; order <= ConfigDataCourse::order_Dic().Count(); ++order) {
    const ConfigDataCourse& course = ConfigDataCourse::order_Dic()[order];
    if (!AreOpposite(coachSex, course.sex)) listed.push_back(&course);
  }
  // The partition is stable, so courses keep their table order among the unlocked and among the
  // locked.
  std::ranges::stable_partition(listed,
                                [](const ConfigDataCourse* course) { return !IsCourseLocked(course->id); });
  return listed;
}

// There is a toggle for each row of the table, and Listed returns a subset of those rows, so
// filling never runs past the end.
void CoursePicker::CreatCourseToggle() { GrowTo(ConfigDataCourse::order_Dic().Count()); }

void CoursePicker::CourseToggleListInitData(int coachSex, int chosenId) {
  int order = 0;
  for (const ConfigDataCourse* course : Listed(coachSex))
    CourseToggleInitData(order++, *course, course->id == chosenId);
  HideFrom(order);
}

void CoursePicker::CourseToggleInitData(int toggleOrder, const ConfigDataCourse& course, bool chosen) {
  Debuger::Log("{0}", toggleOrder);
  const bool locked = IsCourseLocked(course.id);
  const Card& card = Assign(toggleOrder, course.id, chosen);
  card.IllustrateSmall("CoachPhoto", "Texture/Course/" + course.photo);
  card.Write("CourseNameLabel", course.name);
  card.Write("CourseTagLabel", course.tag);
  card.Write("LevelTimeLabel", course.time + " • " + course.cast);
  card.Write("LevelLabel", course.level);
  card.Write("AwardLabel", GlobalDefine::LanguageStr(78) + " +" + std::to_string(course.award));
  card.Write("PriceLabel", std::to_string(course.price));
  // The award and the lock signs exclude each other, while the price is written in either case.
  card.Show("AwardLabel", !locked);
  card.Show("LockIcon", locked);
  card.Show("LockBar", locked);
}

}  // namespace velmo
