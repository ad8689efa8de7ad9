/*
 * Declares the call that registers the UI's component types.
 */
#pragma once

namespace velmo {

class ComponentTypes;

void AddUiComponents(ComponentTypes& types);

}  // namespace velmo
