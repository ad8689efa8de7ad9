/*
 * Registers the game's component types in one registry: the lower floors add theirs through
 * functions of their own, then the types named here follow.
 */
#include "app/component_types.h"

#include "app/developer/json_test.h"
#include "app/developer/show_fps.h"
#include "app/developer/vr_test.h"
#include "app/game_manager.h"
#include "app/read_streaming_assets.h"
#include "character/component_types.h"
#include "core/component_types.h"
#include "engine/scene/template.h"
#include "online/platform/developer/taptap_test.h"
#include "training/component_types.h"
#include "views/component_types.h"

namespace velmo {

void AddGameComponents(ComponentTypes& types) {
  AddCoreComponents(types);
  AddCharacterComponents(types);
  AddViewComponents(types);
  AddTrainingComponents(types);
  types.Add<GameManager, ReadStreamingAssets>();
  // The developers' components are registered unconditionally, like the rest.
  types.Add<JsonTest, ShowFps, VrTest, TaptapTest>();
}

}  // namespace velmo
