#pragma once

#include "core/scene_singleton.h"
#include "online/sockets/p2p_manager.h"

namespace velmo {

// Gives the local-network relay its turn in every frame. This game adds none.
class P2PWorkUpdate : public SceneSingleton<P2PWorkUpdate> {
  void OnUpdate() override { Service<P2PManager>().Update(); }
};

}  // namespace velmo
