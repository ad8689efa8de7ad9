/*
 * Lists the component classes of the core for the ComponentTypes it is given.
 */
#include "core/component_types.h"

#include "core/animation/animation_ctrl.h"
#include "core/debug_manager.h"
#include "core/sound/sounds_manager.h"
#include "core/text/subtitle_label_manager.h"
#include "core/text/ui_label_localization.h"
#include "core/text/wind_label_manager.h"
#include "engine/scene/template.h"

namespace velmo {

void AddCoreComponents(ComponentTypes& types) {
  // AnimatorPlayCall is not in the list; its I() adds it to an object directly.
  types.Add<DebugManager, SoundsManager, AnimationCtrl>();
  types.Add<UILabelLocalization, SubtitleLabelManager, WindLabelManager>();
}

}  // namespace velmo
