#pragma once

#include "views/view_base.h"

namespace velmo {

// A form for the player's real name and identity number, which the game does not show. Its button goes into
// the game without reading either.
class RealNameView : public ViewBase {
  void BindUIEventListeners() override;
};

}  // namespace velmo
