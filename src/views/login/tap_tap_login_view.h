#pragma once

#include "views/login/login_page.h"

namespace velmo {

// The login page of the TapTap channel: with TapTap, or on to the account form.
class TapTapLoginView : public ConsentPage {
  void BindUIEventListeners() override;

  void OnTapTapLoginBtn();
};

}  // namespace velmo
