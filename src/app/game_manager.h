#pragma once

#include <optional>

#include "core/scene_singleton.h"
#include "engine/base/date.h"

namespace velmo {

class UiRoot;

// Starts the game up, and passes on to its parts what the device does to it.
class GameManager : public SceneSingleton<GameManager> {
 public:
  Handle<UiRoot> uiRoot;  // inactive until the tables have been loaded

  void Describe(FieldList& fields) override;

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void OnDestroy() override;

  void OnBackKey();
  void FollowDate();
  void TellOfFailedSave();

  Date m_today;
  std::optional<double> m_returnTime;  // in game time: the last press of the back key
  bool m_toldOfFailedSave = false;     // since the last write that succeeded
};

}  // namespace velmo
