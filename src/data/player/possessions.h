#pragma once

#include "data/config/clothes.h"

// What the player owns and has chosen, with the tables' defaults for what was never stored. Asking about a
// coach or costume that has no row fails.
namespace velmo {

bool IsCoachLocked(int coachId);
bool IsClothesLocked(int clothesId);
bool IsCourseLocked(int courseId);

// The coach's default costume, unless the player has chosen another that exists.
const ConfigDataClothes& WornClothes(int coachId);
bool WearsOuterLayer(int clothesId);
// The file to build a costume from, with or without its outer layer. `testFile` holds only for the former,
// and only where the costume has such a file.
const std::string& ClothesFile(const ConfigDataClothes& clothes, bool testFile);

}  // namespace velmo
