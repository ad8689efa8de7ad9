#pragma once

#include "core/hook.h"
#include "core/scene_singleton.h"
#include "engine/scene/named.h"
#include "engine/ui/layout/placement.h"

namespace velmo {

// Where subtitles come from: a service that the application fills in.
struct SubtitleSource : HookSet {
  // Null when the line has none.
  Hook<const std::string*(int voiceSet, const std::string& clipName, bool english)> find{
      this, "SubtitleSource.find"};
};

// Shows what the coach says, if the player wants it, until a second after the line has ended.
class SubtitleLabelManager : public SceneSingleton<SubtitleLabelManager> {
 public:
  void PlayText(std::string_view text);
  void HideLabel();
  // Where the front page wants them, or where the scene puts them when it is null.
  void Place(const Placement* place);

 private:
  void OnAwake() override;
  void OnStart() override;
  void PlaySubtitle(const std::string& path, float seconds);

  Named<> SubtitleLabel{this, "SubtitleLabel"};
  Placement m_usualPlace;
};

}  // namespace velmo
