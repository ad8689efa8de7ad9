#pragma once

#include "data/messages/player_data.h"

// Between the progress in the preference store and the archive that the server keeps of it.
namespace velmo::Archive {

// Replaces all the progress on the device, and sets the day key.
void Apply(const UserCmd::PlayerData& archive);
UserCmd::PlayerData Collect();

}  // namespace velmo::Archive
