#pragma once

#include "views/view_base.h"

namespace velmo {

// What a motion-sensor exercise came to: its repetitions and time. Opened with [exercise id, repetitions].
class InteractionResultView : public ViewBase {
 private:
  void BeginShowView(const ViewArgs& args) override;
  void BindUIEventListeners() override;
};

}  // namespace velmo
