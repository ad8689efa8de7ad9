/*
 * Its one button leads straight into the game.
 */
#include "views/login/real_name_view.h"

#include "views/common/game_entry.h"

namespace velmo {

void RealNameView::BindUIEventListeners() { OnTap("RealNameBtn", ViewCommonElement::EnterGame); }

}  // namespace velmo
