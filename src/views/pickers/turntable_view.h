#pragma once

#include "views/view_base.h"

namespace velmo {

// A page that has the coach in its middle, where the player can turn them by dragging.
class TurntableView : public ViewBase {
 protected:
  void BeginShowView(const ViewArgs& args) override;
  void HideView() override;

  // The camera's pose when the page opens.
  static void LookAtCoach();
};

}  // namespace velmo
