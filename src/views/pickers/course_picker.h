#pragma once

#include "views/pickers/picker.h"

namespace velmo {

struct ConfigDataCourse;

class CoursePicker : public Picker {
 public:
  explicit CoursePicker(ViewBase* page) : Picker(page, "CourseUIScrollView", "CourseTogglePrefab") {}

  // The courses that a coach of that sex offers, the unlocked ones first.
  static std::vector<const ConfigDataCourse*> Listed(int coachSex);

  // Once, when the page is created.
  void CreatCourseToggle();
  void CourseToggleListInitData(int coachSex, int chosenId);

 private:
  void CourseToggleInitData(int toggleOrder, const ConfigDataCourse& course, bool chosen);
};

}  // namespace velmo
