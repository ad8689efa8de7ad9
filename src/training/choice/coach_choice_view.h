#pragma once

#include "training/choice/confirm_button.h"
#include "views/pickers/offers.h"
#include "views/pickers/wardrobe_view.h"

namespace velmo {

// A wardrobe in which the coach of a mode is chosen, and may be bought. It opens at the coach in use, and
// offers to confirm only while both the coach and the costume on show are unlocked.
class CoachChoiceView : public WardrobeView {
 protected:
  struct Sale {
    SoldAs soldAs;
    const char* action;
  };

  CoachChoiceView(const Wardrobe& wardrobe, Sale sale) : WardrobeView(wardrobe), m_sale(sale) {}

  void BeginShowView(const ViewArgs& args) override;
  void OnCoachToggleBtn(int coachId) override;
  void OnClothesToggle(const ConfigDataClothes& clothes) override;

  // What the page does for a coach who has just come on show, when it opens too.
  virtual void Present(const ConfigDataCoach&) {}
  // They stand idle and say hello.
  static void Greet(const ConfigDataCoach& coach);

  ConfirmButton m_confirm{this};

 private:
  void PutOnShow(const ConfigDataCoach& coach);

  Sale m_sale;
};

}  // namespace velmo
