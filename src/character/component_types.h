/*
 * Lets a caller register the character components without including their headers.
 */
#pragma once

namespace velmo {

class ComponentTypes;

void AddCharacterComponents(ComponentTypes& types);

}  // namespace velmo
