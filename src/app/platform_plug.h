#pragma once

namespace velmo {

// Gives the login, advert and analytics fronts what they need of the pages, and makes them, in that order.
// After the network component.
void StartPlatform();
// The login and analytics fronts hear of it.
void TellPlatformOfPause(bool paused);
// The three fronts end, in the order they were made.
void DisposePlatform();

// The title page or a login page is showing: the player is not in the game yet.
bool OpenLoginView();

}  // namespace velmo
