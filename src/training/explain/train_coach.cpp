/*
 * Returns the shared CharacterManager, after having it generate the training coach if none is
 * shown.
 */
#include "training/explain/train_coach.h"

#include "character/assembly/character_manager.h"

namespace velmo {

CharacterManager& TrainCoach() {
  CharacterManager& coach = *CharacterManager::instance();
  if (!coach.IsShown()) coach.GenerateTrainCoach();
  return coach;
}

}  // namespace velmo
