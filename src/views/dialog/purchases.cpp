/*
 * Sells costumes, coaches and courses through one routine, Buy, which the three public functions
 * supply with a currency, a price, a lock key and what else to record. Buy tests the balance
 * before it changes anything, then unlocks the row, records the choice, pays and refills the page
 * beneath.
 */
#include "views/dialog/purchases.h"

#include "character/assembly/character_manager.h"
#include "core/player_utility.h"
#include "core/sound/sounds.h"
#include "data/config/clothes.h"
#include "data/config/coach.h"
#include "data/config/course.h"
#include "views/common/coach_choice.h"
#include "views/common/currency.h"
#include "views/dialog/tips_view.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

using namespace GlobalDefine;
using namespace ViewCommonElement;

struct Currency {
  bool (*isEnough)(int);
  bool (*cast)(int);
};
constexpr Currency kDiamonds{IsDiamondEnough, CastDiamond};
constexpr Currency kGold{IsGoldEnough, CastGold};

// Paying comes last, because it uploads the archive.
void Buy(TipsView& dialog, Currency currency, int price, const std::string& lockKey,
         const std::function<void()>& recordChoice) {
  if (!currency.isEnough(price)) {
    CharacterManager::instance()->GenerateFrontCoach();
    return ShowView(ViewType::LoveView);
  }
  PlaySound(kBuy);
  // 0 is unlocked; the home page reads the same kind of key for costume 20 with 1, locked, as the
  // default.
  PlayerUtility::SetInt(lockKey, 0);
  recordChoice();
  currency.cast(price);
  dialog.RefillParent();
}

}  // namespace

void BuyClothes(TipsView& dialog, const CoachMode& mode) {
  const ConfigDataClothes& clothes = ConfigDataClothes::Get(dialog.PayloadId());
  // Buy runs this before it returns, so the captured references stay valid.
  Buy(dialog, kDiamonds, clothes.price, kKeyClothesIsLocked(clothes.id), [&] {
    // The costume is recorded as worn by the coach being looked at, not by the one in use.
    PlayerUtility::SetInt(kKeyCoachUsingClothesId(mode.SeeingCoachId()), clothes.id);
    mode.SaveCoachId();
  });
}

void BuyCoach(TipsView& dialog, const CoachMode& mode) {
  const ConfigDataCoach& coach = ConfigDataCoach::Get(dialog.PayloadId());
  Buy(dialog, kDiamonds, coach.price, kKeyCoachIsLocked(coach.id), [&] { mode.SaveCoachId(); });
}

void BuyCourse(TipsView& dialog) {
  const ConfigDataCourse& course = ConfigDataCourse::Get(dialog.PayloadId());
  Buy(dialog, kGold, course.price, kKeyCourseIsLocked(course.id), [] {});
}

}  // namespace velmo
