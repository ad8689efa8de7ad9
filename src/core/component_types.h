/*
 * Declares the function that adds the core's components, with ComponentTypes only
 * forward-declared.
 */
#pragma once

namespace velmo {

class ComponentTypes;

void AddCoreComponents(ComponentTypes& types);

}  // namespace velmo
