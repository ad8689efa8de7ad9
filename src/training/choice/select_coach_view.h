#pragma once

#include "training/choice/coach_choice_view.h"

namespace velmo {

// The first step of course mode: the coach and their costume.
class SelectCoachView : public CoachChoiceView {
 public:
  SelectCoachView();

 private:
  void BeginShowView(const ViewArgs& args) override;
  void BindUIEventListeners() override;
  void OnClothesToggle(const ConfigDataClothes& clothes) override;
  void Present(const ConfigDataCoach& coach) override { Greet(coach); }
};

}  // namespace velmo
