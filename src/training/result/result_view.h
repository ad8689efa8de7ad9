#pragma once

#include "engine/scene/named.h"
#include "views/view_base.h"

namespace velmo {

class Label;

// The end of a workout, reached at its last exercise or by leaving it: counts the finish, shows the time
// trained and pays gold for it, up to the workout's award. Opened with [course mode, course id, ran to its
// end]; in coach mode the id is not read, and leaving a workout opens it without the third.
class ResultView : public ViewBase {
  void BeginShowView(const ViewArgs& args) override;
  void BindUIEventListeners() override;

  int coachId = 0;
  int courseId = 0;
  bool isNewVersion = false;  // course mode

  Named<Label> CourseNameLabel{this, "CourseNameLabel"};
  Named<Label> NumberLabel{this, "NumberLabel"};
  Named<Label> TimeLabel{this, "TimeLabel"};
  Named<Label> EnergyLabel{this, "EnergyLabel"};
  Named<Label> ResultGoldLabel{this, "ResultGoldLabel"};
};

}  // namespace velmo
