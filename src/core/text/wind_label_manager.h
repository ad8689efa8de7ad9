#pragma once

#include "core/scene_singleton.h"
#include "engine/scene/named.h"

namespace velmo {

// What lies over every page: the toast, the notice of a finished task, and the mask that blocks input.
class WindLabelManager : public SceneSingleton<WindLabelManager> {
 public:
  // Takes the place of the toast that is showing.
  void PlayText(std::string_view text, float seconds = 1);
  void HideLabel() { WindLabel->SetActive(false); }

  void PlayTaskFinish(std::string_view text);

  void ShowMask() { Mask->SetActive(true); }
  void HideMask() { Mask->SetActive(false); }

 private:
  Named<> WindLabel{this, "WindLabel"};
  Named<> TaskFinishLabel{this, "TaskFinishLabel"};
  Named<> Mask{this, "Mask"};
};

}  // namespace velmo
