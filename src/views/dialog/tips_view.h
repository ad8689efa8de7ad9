#pragma once

#include "views/view_base.h"

namespace velmo {

class Label;

// One opening of the dialog. Actions are names from the table in dialog_actions.cpp.
struct Tips {
  std::string title;
  std::string content;  // may carry colour markup
  std::string confirmLabel;
  std::string cancelLabel;
  std::string confirmAction = "ReturnParent";
  std::string cancelAction;  // without one, cancelling closes the dialog
  ViewArgs payload;          // what the action reads: the id of a row or a notice, or a page's arguments
  bool returnButton = true;
};

// With the four texts from consecutive rows of the label-string table.
Tips LabelledTips(int titleId, std::string confirmAction, std::string cancelAction = "");
// With those of the keys `stem` + ".Title", ".Content", ".Confirm" and ".Cancel".
Tips KeyedTips(const std::string& stem, std::string confirmAction, std::string cancelAction = "");

// The game's one dialog. Shown by its type alone, it repeats its last opening.
class TipsView : public ViewBase {
 public:
  // Over the current page.
  static void Show(Tips tips);
  // In the place of the current page, with nothing to go back to.
  static void ShowAlone(Tips tips);

  // Closes the dialog and gives the page beneath its buttons back, without filling it again.
  void ReturnParent();
  // Closes the dialog and shows the page beneath afresh.
  void RefillParent();

  const ViewArgs& Payload() const { return m_tips.payload; }
  // Fails when the opening has none.
  int PayloadId() const;

 private:
  static TipsView& Built();

  void ShowViewComment(Tips tips);
  void BindUIEventListeners() override;
  void Run(std::string_view actionName);

  Tips m_tips;
};

}  // namespace velmo
