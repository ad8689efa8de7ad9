/*
 * Maps the stored theme to its accent colour and atlas. ApplyTheme takes the theme from its caller
 * while Themed reads the stored one, so the two agree only once the preference is written.
 */
#include "views/theme.h"

#include "core/player_utility.h"
#include "core/utility/string_utility.h"
#include "engine/resource/resource_store.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/sprite.h"

namespace velmo {

// Anything but 1 counts as 0: a stored 2 or -1 gives theme 0.
int StoredTheme() { return PlayerUtility::GetInt(GlobalDefine::kUIPrefKey, 0) == 1 ? 1 : 0; }

Color AccentColor(int theme) { return ParseColor(theme == 1 ? "#00C4FD" : "#FFB24E"); }

std::string Themed(std::string markup) {
  return StoredTheme() == 1 ? StringUtility::ReplaceAll(std::move(markup), "[FFB24E]", "[00C4FD]") : markup;
}

void ApplyTheme(const SceneObject& root, int theme) {
  const auto atlas = Resources().Require<Atlas>(theme == 1 ? "UIAtlas/UI1/Atlas1" : "UIAtlas/UI0/Atlas0");
  // Hidden objects are included, so parts that are shown later already have the right atlas.
  for (const Handle<Sprite>& sprite : root.GetAllBelow<Sprite>(Inactive::Include)) sprite->atlas = atlas;
  for (const Handle<Graphic>& graphic : root.GetAllBelow<Graphic>(Inactive::Include)) {
    if (graphic->Object().tag == "MainColorLabel") graphic->color = AccentColor(theme);
  }
}

}  // namespace velmo
