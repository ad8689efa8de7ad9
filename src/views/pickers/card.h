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
  // The same, for a picture that the list shows at less than half its size on a screen no larger than the
  // design: there its card copy, at half the size and drawn through its mipmaps, looks just as the whole
  // would and loads in a quarter of the time. A larger screen gets the whole.
  void IllustrateSmall(std::string_view part, const std::string& texturePath) const;

 private:
  Handle<SceneObject> m_object;
};

// Where the pictures of one coach lie, with the closing "/".
std::string CoachPictureFolder(int coachId);

}  // namespace velmo
