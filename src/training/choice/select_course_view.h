#pragma once

#include "training/choice/course_panel.h"
#include "views/pickers/course_picker.h"
#include "views/pickers/turntable_view.h"

namespace velmo {

// The second step of course mode: one of the courses that the chosen coach offers, bought with gold.
class SelectCourseView : public TurntableView {
 private:
  void OnCreate() override;
  void BeginShowView(const ViewArgs& args) override;
  void BindUIEventListeners() override;

  void OnCourseToggleBtn(const ConfigDataCourse& course);
  void PutOnShow(const ConfigDataCourse& course);

  CoursePicker m_courses{this};
  ConfirmButton m_start{this};
  CoursePanel m_course{this, m_start, {"BigCourseNameLabel", "SportUIScrollView", "", 20}};
};

}  // namespace velmo
