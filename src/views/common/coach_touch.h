#pragma once

namespace velmo::ViewCommonElement {

// For every frame of the home page: when the player has just let go of the pointer on the idle coach, the
// coach answers with a movement and a line.
void Touch();

}  // namespace velmo::ViewCommonElement
