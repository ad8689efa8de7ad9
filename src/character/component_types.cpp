#include "character/component_types.h"

#include "character/face/component_types.h"
#include "character/gyro/gyro_controller.h"
#include "engine/scene/template.h"

namespace velmo {

void AddCharacterComponents(ComponentTypes& types) {
  AddFaceComponents(types);
  types.Add<Gyro, GyroController>();
}

}  // namespace velmo
