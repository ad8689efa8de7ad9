/*
 * Declares the registration of the views' classes as component types.
 */
#pragma once

namespace velmo {

class ComponentTypes;

void AddViewComponents(ComponentTypes& types);

}  // namespace velmo
