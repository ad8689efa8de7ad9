#pragma once

#include "engine/scene/component.h"

namespace velmo {

class Label;

// For a developer: the kit's bare login, a check of its token and a logout, each on a button of this
// object's ("LoginBtn", "CheckBtn", "LogoutBtn"), with what came of them on "ResultLabel" and "CheckLabel".
// The game never makes it. It logs out at quit.
class TaptapTest : public Component {
 public:
  void OnLoginClick();
  void OnCheckClick();
  void OnLogoutClick();

 private:
  void OnStart() override;
  void OnQuit() override { OnLogoutClick(); }

  Handle<Label> m_resultLabel;
  Handle<Label> m_checkLabel;
};

}  // namespace velmo
