/*
 * Copies a list entry from its pattern and fills its named parts with texts and pictures.
 */
#include "views/pickers/card.h"

#include "core/resources_manager.h"
#include "data/config/card_picture.h"
#include "engine/render/texture.h"
#include "engine/scene/named.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/ui.h"

namespace velmo {

Card Card::CopyOf(const SceneObject& pattern) {
  SceneObject& copy = pattern.Instantiate(pattern.Parent());
  // "CoachPrefab" becomes "Coach"; without "Prefab", rfind returns npos and substr keeps the whole
  // name.
  copy.name = pattern.name.substr(0, pattern.name.rfind("Prefab"));
  copy.SetActive(true);
  return Card(copy);
}

void Card::Write(std::string_view part, const std::string& text) const {
  RequireNamed<Label>(*m_object, part).SetText(text);
}

void Card::Illustrate(std::string_view part, const std::string& texturePath) const {
  RequireNamed<Picture>(*m_object, part).texture = ResourcesManager::instance().Load<Texture>(texturePath);
}

void Card::IllustrateSmall(std::string_view part, const std::string& texturePath) const {
  const Handle<UiRoot> root = Ui().Root();
  // Without a root the scale is unknown, and the card copy is used.
  if (root && root->PixelsPerUnit() > 1) return Illustrate(part, texturePath);
  Illustrate(part, CardPicture(texturePath));
  // A picture that failed to load leaves no texture to set; mipmaps are switched on in the texture
  // itself, not in this card's frame.
  if (const auto& texture = RequireNamed<Picture>(*m_object, part).texture) texture->sampling.mipmaps = true;
}

std::string CoachPictureFolder(int coachId) { return "Texture/Coach_" + std::to_string(coachId) + "/"; }

}  // namespace velmo
