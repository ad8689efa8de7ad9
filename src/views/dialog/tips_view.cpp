/*
 * Fills the one dialog with the texts, actions and payload of an opening, and runs the action
 * whose button is tapped. Show and ShowAlone both write the texts before the view appears, then
 * differ in whether the current page stays beneath. The opening is kept in m_tips, because the tap
 * handlers and the actions read it later.
 */
#include "views/dialog/tips_view.h"

#include "core/text/localization_mgr.h"
#include "data/config/texts.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "views/dialog/dialog_actions.h"
#include "views/view_manager.h"

namespace velmo {

Tips LabelledTips(int titleId, std::string confirmAction, std::string cancelAction) {
  using GlobalDefine::LanguageStr;
  // A titleId of 5 reads rows 5 to 8: title, content, confirm and cancel. The payload stays empty,
  // so an action that needs an id relies on the caller to set it.
  return {LanguageStr(titleId),     LanguageStr(titleId + 1), LanguageStr(titleId + 2),
          LanguageStr(titleId + 3), std::move(confirmAction), std::move(cancelAction)};
}

Tips KeyedTips(const std::string& stem, std::string confirmAction, std::string cancelAction) {
  return {Localized(stem + ".Title"),  Localized(stem + ".Content"), Localized(stem + ".Confirm"),
          Localized(stem + ".Cancel"), std::move(confirmAction),     std::move(cancelAction)};
}

TipsView& TipsView::Built() {
  // The cast to a reference throws if the view found is of another class.
  return dynamic_cast<TipsView&>(ViewManager::instance()->GetView(ViewType::TipsView));
}

void TipsView::Show(Tips tips) {
  Built().ShowViewComment(std::move(tips));
  ViewManager::instance()->ShowChildView(ViewType::TipsView);
}

void TipsView::ShowAlone(Tips tips) {
  Built().ShowViewComment(std::move(tips));
  ShowView(ViewType::TipsView);
}

void TipsView::ShowViewComment(Tips tips) {
  m_tips = std::move(tips);
  RequireNamed<Label>(Object(), "TitleLabel").SetText(m_tips.title);
  RequireNamed<Label>(Object(), "ContentLabel").SetText(m_tips.content);
  RequireNamed<Label>(Object(), "ConfirmLabel").SetText(m_tips.confirmLabel);
  RequireNamed<Label>(Object(), "CancelLabel").SetText(m_tips.cancelLabel);
  RequireNamed<ScrollView>(Object(), "ContentScroll").ScrollToStart();
  Object().Require("ReturnBtn").SetActive(m_tips.returnButton);
}

void TipsView::BindUIEventListeners() {
  OnTap("ConfirmBtn", [this] { Run(m_tips.confirmAction); });
  // An empty or unknown name closes the dialog here, while on confirm it does nothing.
  OnTap("CancelBtn",
        [this] { Run(FindDialogAction(m_tips.cancelAction) ? m_tips.cancelAction : "ReturnParent"); });
  OnTap("ReturnBtn", [this] { ReturnParent(); });
}

void TipsView::Run(std::string_view actionName) {
  if (const DialogAction action = FindDialogAction(actionName)) action(*this);
}

void TipsView::ReturnParent() {
  // Without a page beneath there is nothing to return to, and the dialog stays.
  if (parentView()) ViewManager::instance()->HideViewBindParent(parentView()->viewType());
}

void TipsView::RefillParent() {
  if (parentView()) ShowView(parentView()->viewType());
}

int TipsView::PayloadId() const {
  // Calling front() on an empty list is undefined, hence the stop, with the title as a clue.
  if (m_tips.payload.empty()) Fail("the dialog \"{}\" was opened without an id", m_tips.title);
  return m_tips.payload.front();
}

}  // namespace velmo
