/*
 * Declares the one call that registers the training pages' component types.
 */
#pragma once

namespace velmo {

class ComponentTypes;

void AddTrainingComponents(ComponentTypes& types);

}  // namespace velmo
