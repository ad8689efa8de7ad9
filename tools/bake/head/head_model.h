#pragma once

#include "bake/gltf/model.h"

namespace velmo::bake {

class Workbench;

// The one head that all coaches share, with its bones and its blend shapes.
Model BuildHead(const Workbench& bench);

}  // namespace velmo::bake
