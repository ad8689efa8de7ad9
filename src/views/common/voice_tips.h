#pragma once

#include <string>

// The tips that a coach speaks during an exercise: the voice lines named after the exercise's stem and "Tip",
// then "Tip2", "Tip3" and so on.
namespace velmo::ViewCommonElement {

inline constexpr int kMostTips = 10;

// How many of them there are in a row from the first, 0 to kMostTips.
int TipNumber(int coachId, int sportId);
// What follows "Tip" in the name of tip `number`, counted from 1.
std::string TipSuffix(int number);

}  // namespace velmo::ViewCommonElement
