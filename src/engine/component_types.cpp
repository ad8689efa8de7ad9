#include "engine/component_types.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/collider.h"
#include "engine/scene/template.h"

namespace velmo {

void AddEngineComponents(ComponentTypes& types) { 
  types.Add<Collider>();
  types.Add<AudioSource>();
 }

}  // namespace velmo
