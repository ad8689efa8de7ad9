#pragma once

#include "character/assembly/character_manager.h"
#include "support/engine_test.h"

namespace velmo {

// The shipped coach scene on a simulated host, with the packaged costume and shape files in the data folder
// as the start-up copy leaves them. Nothing is dressed yet.
class CoachTest : public EngineTest {
 protected:
  CoachTest();

  CharacterManager& Coach() const { return *CharacterManager::instance(); }
  // Builds the costume on the coach whose shape files `costume` names, and lets the frame end.
  void Dress(const std::string& costume);
};

}  // namespace velmo
