#pragma once

#include <optional>

#include "views/view_base.h"

namespace velmo {

// The privacy policy, and the user agreement in a template of its own, over the login page whose consent
// label opened it. Accepting or declining stores the player's consent; either way, and by the return button,
// the login page comes back.
class PrivacyView : public ViewBase {
  // As a page of its own, which nothing asks for: without the currency bar, and from the top of the text.
  void BeginShowView(const ViewArgs& args) override;
  void BeginShowViewAsChildView(Handle<ViewBase> parentView, const ViewArgs& args) override;
  void BindUIEventListeners() override;

  void TakeUpTheme();
  // Stores the player's answer, if there is one.
  void Close(std::optional<int> agreed = {});
};

}  // namespace velmo
