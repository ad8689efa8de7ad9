#pragma once

#include "character/assembly/clothes_info.h"

namespace velmo {

class CharacterManager;
class SpringBone;

// Turns a costume file into a coach. It sits beside the CharacterManager, on which it records what it builds.
class ChangeClothesGenerate : public Component {
 public:
  std::shared_ptr<const Template> head;  // the same for every costume
  std::string clothesName;               // of the costume last read

  void Describe(FieldList& fields) override;

  // False when there is no such description; then, or when it fails, the costume read before stays.
  bool ReadJson(const std::string& name);
  // The same from among the preloaded costumes, where the dressed form stands in for its partner.
  bool NewReadJson(const std::string& name);
  // Writes the costume into the data folder under `clothesName`.
  void SaveJson() const;

  // Dresses `root`, or a new skeleton in its place when the costume stands on another, and returns that.
  SceneObject& GenerateCharacter(Handle<SceneObject> root, bool enableSkirt);
  // Gives the accessories that ask for it the colliders of their spring bone on "cf_j_root".
  void ShareSpringsWithAccessories(const SceneObject& root) const;

 private:
  CharacterManager& Manager() const;
  void Select(const std::string& name, ClothesInfo costume);
  SceneObject& ReplaceSkeleton(Handle<SceneObject> old);
  void StiffenSkirt(const SceneObject& root) const;
  void MergeMeshes(SceneObject& root, bool enableSkirt) const;
  void GenerateHead(SceneObject& root);
  void GenerateHair(SceneObject& root);
  void GenerateAcs(SceneObject& root);
  void ReadShape(SceneObject& root) const;

  ClothesInfo m_costume;
  std::string m_currentBoneName;
  std::string m_currentHeadName;
  std::vector<Handle<SceneObject>> m_hair;
  std::vector<Handle<SceneObject>> m_accessories;
  // The spring bones of accessories that go by one of the skeleton's.
  std::vector<std::pair<Handle<SpringBone>, ClothesInfo::Accessory>> m_typedSprings;
};

}  // namespace velmo
