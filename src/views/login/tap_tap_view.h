#pragma once

#include "views/login/login_page.h"

namespace velmo {

// A prompt to log in with TapTap, which the game does not show.
class TapTapView : public LoginPage {
  void BindUIEventListeners() override;
};

}  // namespace velmo
