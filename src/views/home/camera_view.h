#pragma once

#include "views/view_base.h"

namespace velmo {

// Lets the player look at the coach from anywhere.
class CameraView : public ViewBase {
  void BeginShowView(const ViewArgs& args) override;
  void HideView() override;
  void BindUIEventListeners() override;
};

}  // namespace velmo
