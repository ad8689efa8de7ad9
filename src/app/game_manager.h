#pragma once

#include <optional>

#include "core/scene_singleton.h"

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

  void OnBackKey();

  std::optional<double> m_returnTime;  // in game time: the last press of the back key
};

}  // namespace velmo
