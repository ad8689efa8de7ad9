#pragma once

#include "training/choice/coach_choice_view.h"
#include "training/choice/course_panel.h"

namespace velmo {

// Prepares a workout in coach mode, where every coach brings their own course.
class TrainReadyView : public CoachChoiceView {
 public:
  TrainReadyView();

 private:
  void OnCreate() override;
  void BeginShowView(const ViewArgs& args) override;
  void BindUIEventListeners() override;
  void Present(const ConfigDataCoach& coach) override;

  CoursePanel m_course{this, m_confirm, {"CourseNameLabel", "CourseUIScrollView", " ", 50}};
};

}  // namespace velmo
