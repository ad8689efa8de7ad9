/*
 * Shows short notices by setting a label's text and restarting the tween beside it.
 */
#include "core/text/wind_label_manager.h"

#include "engine/ui/label.h"
#include "engine/ui/tween.h"

namespace velmo {
namespace {

void Announce(SceneObject& notice, std::string_view text) {
  notice.Get<Label>()->SetText(text);
  notice.Get<Tween>()->Restart();
}

}  // namespace

void WindLabelManager::PlayText(std::string_view text, float seconds) {
  WindLabel->SetActive(true);
  // Set before Announce, which restarts the tween, so that the new run has this duration from its
  // start.
  WindLabel->Get<Tween>()->duration = seconds;
  Announce(*WindLabel, text);
}

void WindLabelManager::PlayTaskFinish(std::string_view text) { Announce(*TaskFinishLabel, text); }

}  // namespace velmo
