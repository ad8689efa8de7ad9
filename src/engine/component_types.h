/*
 * Declares the call that fills a ComponentTypes with the engine's components.
 */
#pragma once

namespace velmo {

class ComponentTypes;

void AddEngineComponents(ComponentTypes& types);

}  // namespace velmo
