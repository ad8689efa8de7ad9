#pragma once

#include "views/pickers/clothes_picker.h"
#include "views/pickers/coach_picker.h"
#include "views/pickers/turntable_view.h"

namespace velmo {

// A page on which the player browses coaches, and tries on and buys their costumes. Return leads home.
class WardrobeView : public TurntableView {
 protected:
  struct Wardrobe {
    CoachMode mode;
    Roster roster;
    const char* buyClothesAction;
    bool testFiles = false;  // coaches are built from their costumes' test files
  };

  explicit WardrobeView(const Wardrobe& wardrobe)
      : m_coaches(this, wardrobe.mode, wardrobe.roster), m_wardrobe(wardrobe) {}

  void OnCreate() override;
  void BindUIEventListeners() override;

  const CoachMode& Mode() const { return m_wardrobe.mode; }
  // Opens both pickers at a coach, without building them.
  void Browse(int coachId);

  virtual void OnCoachToggleBtn(int coachId);
  // A costume that is locked is only tried on, and offered if it is for sale.
  virtual void OnClothesToggle(const ConfigDataClothes& clothes);
  virtual void OnClothesStatetBtn();
  // The toast for a costume whose coach must be unlocked first.
  virtual std::string CoachFirstText() const;

  CoachPicker m_coaches;
  ClothesPicker m_clothes{this};

 private:
  void OfferClothes(int coachId, const ConfigDataClothes& clothes) const;
  void OnUpDownBtn() const;

  Wardrobe m_wardrobe;
};

}  // namespace velmo
