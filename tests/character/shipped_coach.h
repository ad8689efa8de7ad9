#pragma once

#include <map>

#include "character/assembly/character_manager.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace velmo {

class SkinnedMeshRenderer;

// The coach as the game builds them: the shipped models, tables and costume files, the manager with its
// props, and a main camera 3 in front of the coach's face. A resource given to the constructor, by its path
// with extension, is laid over the shipped ones.
class ShippedCoach : public EngineTest {
 protected:
  explicit ShippedCoach(const std::map<std::string, std::string>& resources = {});

  CharacterManager& Coach() const { return *CharacterManager::instance(); }
  SceneObject& Character() const { return *Coach().character; }
  SceneObject& Head() const { return *Coach().head; }
  // A mesh of the head.
  SkinnedMeshRenderer& HeadMesh(std::string_view name) const;

  // A costume file of the data folder, on the body that its name begins with; "Anna_2_no" is worn by Anna.
  void Dress(const std::string& costume);
  // Into the data folder, as the player's files are.
  void WriteDataFile(const std::string& file, std::string_view content) const;
  std::string DataPath(const std::string& file) const { return settings.dataFolder + "/" + file; }

  Handle<Camera> camera;
};

}  // namespace velmo
