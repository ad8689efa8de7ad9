#pragma once

#include "views/pickers/picker.h"

namespace velmo {

struct ConfigDataClothes;

// One coach's costumes, and the button "ClothesStatetBtn", which takes the outer layer off and puts it on.
class ClothesPicker : public Picker {
 public:
  explicit ClothesPicker(ViewBase* page) : Picker(page, "ClothesUIScrollView", "ClothesToggle") {}

  // Once, when the page is created. No coach shows more costumes than there are toggles.
  void CreatClothesToggle() { GrowTo(10); }
  // As OnPick, for the button that a sponsors' costume carries.
  void OnLoveBtn(const Handler& handler) const;

  // Marks the costume that the coach wears, and scrolls to it.
  void ClothesToggleInitData(int coachId);
  void RefreshClothesState(const ConfigDataClothes& clothes) const;
  // Of the costume in which the coach stands there now, worn or only tried.
  void ChangeClothesState(int coachId) const;
};

// Builds the coach in a costume as the player has it, with or without its outer layer, standing idle.
void Dress(int coachId, const ConfigDataClothes& clothes, bool testFile = false);

}  // namespace velmo
