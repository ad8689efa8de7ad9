#pragma once

#include <string>

#include "engine/scene/handle.h"

namespace velmo {
class Label;
}

namespace velmo::ViewCommonElement {

bool IsDiamondEnough(int need);
bool IsGoldEnough(int need);

// Pay that much, or are paid if it is negative; then the shown page's labels follow and the archive is
// uploaded. False, with nothing changed, when the balance is short.
bool CastDiamond(int cast);
bool CastGold(int cast);

// The amount, followed by the word for diamonds.
std::string DiamondsText(int amount);

// Do nothing without a label.
void RefreshDiamondLabel(Handle<Label> label);
void RefreshGoldLabel(Handle<Label> label);

}  // namespace velmo::ViewCommonElement
