#pragma once

namespace velmo {

class CharacterManager;

// The coach, as whoever opens a training page has built them; a page opened from a script builds the coach of
// coach mode first.
CharacterManager& TrainCoach();

}  // namespace velmo
