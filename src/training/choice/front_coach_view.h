#pragma once

#include "training/choice/coach_choice_view.h"

namespace velmo {

// Chooses who stands on the home page, from among the coaches of both modes.
class FrontCoachView : public CoachChoiceView {
 public:
  FrontCoachView();

 private:
  void BindUIEventListeners() override;
  void OnClothesToggle(const ConfigDataClothes& clothes) override;
};

}  // namespace velmo
