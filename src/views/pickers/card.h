#pragma once

#include "engine/scene/scene_object.h"

namespace velmo {

// An entry of a list, whose parts are filled by name. A part that it lacks is a failure.
class Card {
 public:
  explicit Card(SceneObject& object) : m_object(object) {}

  // An active copy at the end of the hidden pattern's list, under its name without a closing "Prefab".
  static Card CopyOf(const SceneObject& pattern);

  SceneObject& Object() const { return *m_object; }
  bool Has(std::string_view part) const { return static_cast<bool>(m_object->Find(part)); }

  void Show(std::string_view part, bool shown) const { m_object->Require(part).SetActive(shown); }
  void Write(std::string_view part, const std::string& text) const;
  // A picture that is missing leaves its frame empty.
  void Illustrate(std::string_view part, const std::string& texturePath) const;
  // The same, for a picture kept at half the size it was taken at, where the whole would be seen at less than
  // half: drawn through its mipmaps, it looks just as the whole would.
  void IllustrateHalved(std::string_view part, const std::string& texturePath) const;

 private:
  Handle<SceneObject> m_object;
};

// Where the pictures of one coach lie, with the closing "/".
std::string CoachPictureFolder(int coachId);

}  // namespace velmo
