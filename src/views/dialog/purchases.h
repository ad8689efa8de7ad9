#pragma once

namespace velmo {

class TipsView;
struct CoachMode;

// Each buys the row that the dialog's payload names, and shows the page beneath afresh. A player who cannot
// afford it is taken to the sponsor page instead, with nothing changed.
void BuyClothes(TipsView& dialog, const CoachMode& mode);
void BuyCoach(TipsView& dialog, const CoachMode& mode);
void BuyCourse(TipsView& dialog);

}  // namespace velmo
