#pragma once

#include "views/login/login_page.h"

namespace velmo {

// The login page of the Xiaomi channel.
class XiaoMiLoginView : public LoginPage {
  void BindUIEventListeners() override;
};

}  // namespace velmo
