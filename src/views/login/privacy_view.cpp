/*
 * Shows a long text over the login page and turns its three buttons into one closing step.
 * Accepting passes 1, declining 0, and the return button nothing, which leaves the stored answer
 * as it was.
 */
#include "views/login/privacy_view.h"

#include "core/player_utility.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "views/theme.h"
#include "views/view_manager.h"

namespace velmo {
void PrivacyView::BeginShowView(const ViewArgs& args) {
  BindView(args);
  RequireNamed<ScrollView>(Object(), "PrivacyScrollView").ScrollToStart();
  TakeUpTheme();
}

void PrivacyView::BeginShowViewAsChildView(Handle<ViewBase> parentView, const ViewArgs& args) {
  ViewBase::BeginShowViewAsChildView(parentView, args);
  TakeUpTheme();
}

// Its headings are in the accent.
void PrivacyView::TakeUpTheme() {
  Label& text = RequireNamed<Label>(Object(), "TextLabel");
  text.SetText(Themed(text.Text()));
}

void PrivacyView::BindUIEventListeners() {
  OnTap(
      "ConfirmBtn", [this] { Close(1); }, Click::Silent);
  OnTap(
      "CancelBtn", [this] { Close(0); }, Click::Silent);
  OnTap(
      "ReturnBtn", [this] { Close(); }, Click::Silent);
}

void PrivacyView::Close(std::optional<int> agreed) {
  // Must come before the parent is bound again, because the consent page sets its toggle from this
  // key when it binds.
  if (agreed) PlayerUtility::SetInt(GlobalDefine::kAgreeKey, *agreed);
  if (parentView()) ViewManager::instance()->HideViewBindParent(parentView()->viewType());
}

}  // namespace velmo
