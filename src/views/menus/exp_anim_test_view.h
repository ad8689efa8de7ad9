#pragma once

#include "views/view_base.h"

namespace velmo {

// For developers: plays a body clip, an expression and a voice line together, by their names.
class ExpAnimTestView : public ViewBase {
  void OnUpdate() override;
  void BeginShowView(const ViewArgs& args) override;
  void HideView() override;
  void BindUIEventListeners() override;

  void OnStartBtn();
};

}  // namespace velmo
