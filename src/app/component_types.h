#pragma once

namespace velmo {

class ComponentTypes;

// Those of every floor above the engine.
void AddGameComponents(ComponentTypes& types);

}  // namespace velmo
