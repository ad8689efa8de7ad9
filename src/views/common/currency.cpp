/*
 * Reads, changes and prints the two balances in the player's saved values. A cast checks the
 * balance and then goes through Pay, which changes it before it pushes the refresh and uploads, so
 * that both follow the new amount.
 */
#include "views/common/currency.h"

#include "core/notification.h"
#include "core/player_utility.h"
#include "data/config/texts.h"
#include "data/player/player_data_manager.h"
#include "engine/ui/label.h"

namespace velmo::ViewCommonElement {
namespace {

using namespace GlobalDefine;

void ShowBalance(Handle<Label> label, const char* key) {
  if (label) label->SetText(std::to_string(PlayerUtility::GetInt(key, 0)));
}

void Pay(const char* key, int cast) {
  PlayerUtility::AddInt(key, -cast);
  Notification::Push(ResourcesEvent::Refresh);
  PlayerDataManager::Instance().SaveToSever();
}

}  // namespace

bool IsDiamondEnough(int need) { return PlayerUtility::GetInt(kKeyDiamond, 0) >= need; }
bool IsGoldEnough(int need) { return PlayerUtility::GetInt(kKeyGold, 0) >= need; }

bool CastDiamond(int cast) {
  if (!IsDiamondEnough(cast)) return false;
  // Diamonds spent and received are tallied apart, both as positive sums: a cast of 30 adds 30 to
  // the first tally, a cast of -50 adds 50 to the second. It precedes Pay, which uploads.
  PlayerUtility::AddInt(cast > 0 ? kKeyCastDiamond : kKeyAddDiamond, std::abs(cast));
  Pay(kKeyDiamond, cast);
  return true;
}

bool CastGold(int cast) {
  if (!IsGoldEnough(cast)) return false;
  Pay(kKeyGold, cast);
  return true;
}

void RefreshDiamondLabel(Handle<Label> label) { ShowBalance(label, kKeyDiamond); }
void RefreshGoldLabel(Handle<Label> label) { ShowBalance(label, kKeyGold); }

std::string DiamondsText(int amount) { return std::to_string(amount) + LanguageStr(43); }

}  // namespace velmo::ViewCommonElement
