/*
 * Declares the registration of face components without including their headers.
 */
#pragma once

namespace velmo {

class ComponentTypes;

void AddFaceComponents(ComponentTypes& types);

}  // namespace velmo
