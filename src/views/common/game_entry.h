#pragma once

namespace velmo::ViewCommonElement {

// Once the player is logged in: opens the home page, or the graphics benchmark until that has run.
void EnterGame();

// Shows the dialog "update or quit" if the server demands a newer client, and says whether it did.
bool OnCheckUpgradeVersion();

// Gives the home page its coach back, and opens it.
void GoHome();

}  // namespace velmo::ViewCommonElement
