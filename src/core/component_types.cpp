#include "core/component_types.h"

#include "core/debug_manager.h"
#include "engine/scene/template.h"

namespace velmo {

void AddCoreComponents(ComponentTypes& types) { types.Add<DebugManager>(); }

}  // namespace velmo
