#pragma once

#include "views/common/coach_choice.h"
#include "views/pickers/picker.h"

namespace velmo {

struct ConfigDataCoach;

// Which coaches a page lists. None lists a locked test coach, or men to a player who has asked for women
// only.
enum class Roster { All, CourseMode, CoachMode };

// Fills the widget "Prefabs/Pickers/CoachPicker", and marks the coach who is being browsed in a mode.
class CoachPicker : public Picker {
 public:
  CoachPicker(ViewBase* page, const CoachMode& mode, Roster roster);

  // Once, when the page is created.
  void CreatCoachToggle();
  // Unlocked coaches come first.
  void CoachToggleListInitData();

 private:
  std::vector<const ConfigDataCoach*> Listed() const;
  void CoachToggleInitData(int toggleOrder, const ConfigDataCoach& coach);

  CoachMode m_mode;
  Roster m_roster;
};

}  // namespace velmo
