/*
 * A draw runs in two steps: the button asks in a dialog, and the dialog's confirm action comes
 * back to the static LotteryOnce, which checks the diamonds, draws on the page and then takes the
 * price. The member LotteryOnce picks a coach, moves its count of pieces on by one and fills the
 * big card. All progress lives in the player's preferences: a total of draws, a count for each
 * coach and its lock. The card itself is reset to unknown whenever the page is shown.
 */
#include "views/menus/lottery_view.h"

#include <algorithm>

#include "core/player_utility.h"
#include "core/resources_manager.h"
#include "core/text/localization_mgr.h"
#include "data/config/coach.h"
#include "data/player/possessions.h"
#include "engine/host/random.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "views/common/currency.h"
#include "views/common/toast.h"
#include "views/dialog/tips_view.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

using namespace GlobalDefine;

constexpr int kFirstDrawnCoach = 2;

// Built anew from the table and the locks on each call, so a coach unlocked by one draw is missing
// from the next.
std::vector<int> LockedCoaches() {
  std::vector<int> locked;
  for (const ConfigDataCoach& coach : ConfigDataCoach::id_Dic()) {
    if (IsCoachLocked(coach.id)) locked.push_back(coach.id);
  }
  return locked;
}

}  // namespace

LotteryView::LotteryView()
    : MenuPage({0.7f, 1.65f, 0, 5, 160, 0, -2.66f}, "Stand_24_00"),
      m_coaches(this, kFrontMode, Roster::All) {}

bool LotteryView::ExistLocked() { return !LockedCoaches().empty(); }

int LotteryView::RandomLottery() {
  // The table must still have the coach, and it must be locked; otherwise the first draw is like
  // the others.
  if (PlayerUtility::GetInt(kLotteyNumberPrefKey, 0) == 0 && ConfigDataCoach::Find(kFirstDrawnCoach) &&
      IsCoachLocked(kFirstDrawnCoach)) {
    return kFirstDrawnCoach;
  }
  const std::vector<int> locked = LockedCoaches();
  // Needs at least one locked coach, for at() throws on an empty list. OnLotteryBtn checks this
  // before it opens the dialog.
  return locked.at(Random::Between(0, static_cast<int>(locked.size())));
}

void LotteryView::OnCreate() { m_coaches.CreatCoachToggle(); }

void LotteryView::BeginShowView(const ViewArgs& args) {
  MenuPage::BeginShowView(args);
  m_coaches.CoachToggleListInitData();
  ResetBigCard();
}

void LotteryView::BindUIEventListeners() {
  MenuPage::BindUIEventListeners();
  OnTap("LotteryBtn", [this] { OnLotteryBtn(); });
  OnTap("HelpBtn", [] { TipsView::Show(KeyedTips("LotteryRules", "ReturnParent")); });
}

void LotteryView::ResetBigCard() {
  const std::string unknown = Localized("Lottery.Unknown");
  for (const char* label : {"BigCardCoachNameLabel", "BigCardCourseNameLabel", "BigCardResumeLabel"}) {
    RequireNamed<Label>(Object(), label).SetText(unknown);
  }
  RequireNamed<Label>(Object(), "BigCardResumeCompletionLabel")
      .SetText(Localized("Lottery.Completion", unknown));
  RequireNamed<Picture>(Object(), "BigCardCoachTextrue").texture = nullptr;
  // The placeholder over the empty picture; LotteryOnce hides it again.
  Object().Require("BigCardCoachTextrue").Require("Unknown").SetActive(true);
  RequireNamed<Label>(Object(), "LotteryPriceLabel").SetText(std::to_string(kPrice));
}

void LotteryView::OnLotteryBtn() {
  if (!ExistLocked()) return Toast(Localized("Lottery.AllOwned"));
  // Changes just the label of the confirm button. The dialog opens either way, and the check that
  // decides is made on confirming.
  const bool affordable = ViewCommonElement::IsDiamondEnough(kPrice);
  TipsView::Show({.title = Localized("Lottery.Title"),
                  .content = Localized("Lottery.Content", kPrice),
                  .confirmLabel = Localized(affordable ? "Lottery.Confirm" : "Lottery.Short"),
                  .cancelLabel = Localized("Lottery.Cancel"),
                  .confirmAction = "LotteryOnce"});
}

// A count that has reached the end of the list, as a server's archive can leave it, shows the last piece and
// completes the résumé.
void LotteryView::LotteryOnce() {
  const ConfigDataCoach& coach = ConfigDataCoach::Get(RandomLottery());
  // Counted after the pick, because RandomLottery knows the first draw by a total of 0.
  PlayerUtility::AddInt(kLotteyNumberPrefKey, 1);
  RequireNamed<Label>(Object(), "BigCardCoachNameLabel")
      .SetText(IsEnglish() ? coach.englishName : coach.name);
  RequireNamed<Label>(Object(), "BigCardCourseNameLabel").SetText(coach.courseName);

  const std::string countKey = kKeyCoachResumeNumber(coach.id);
  // The number of pieces drawn before this one, and so the index of the piece to show. A negative
  // count is taken as 0.
  const int drawn = std::max(PlayerUtility::GetInt(countKey, 0), 0);
  const int pieces = std::ssize(coach.resumeList);
  PlayerUtility::SetInt(countKey, drawn + 1);
  RequireNamed<Label>(Object(), "BigCardResumeLabel")
      .SetText(pieces > 0 ? coach.resumeList[std::min(drawn, pieces - 1)] : "");
  // Either limit completes the résumé, so a list shorter than the coach's total cannot leave the
  // coach locked for good. With a total of 5 and 3 pieces, the third draw has drawn = 2: 3 reaches
  // the end of the list, and the card shows 5/5. With 5 pieces the same draw shows 3/5.
  const bool complete = drawn + 1 >= coach.resumeTotalNumber || drawn + 1 >= pieces;
  const int shown = complete ? coach.resumeTotalNumber : drawn + 1;
  RequireNamed<Label>(Object(), "BigCardResumeCompletionLabel")
      .SetText(Localized("Lottery.Completion", fmt::format("{}/{}", shown, coach.resumeTotalNumber)));
  // A stored 0 means unlocked.
  if (complete) PlayerUtility::SetInt(kKeyCoachIsLocked(coach.id), 0);

  RequireNamed<Picture>(Object(), "BigCardCoachTextrue").texture = ResourcesManager::instance().Load<Texture>(
      CoachPictureFolder(coach.id) + WornClothes(coach.id).coachPhoto);
  Object().Require("BigCardCoachTextrue").Require("Unknown").SetActive(false);
  // After the lock is written, so that the toggles show a coach who has just been won.
  m_coaches.CoachToggleListInitData();
}

void LotteryView::LotteryOnce(TipsView& dialog) {
  // Checked again here, since the dialog also opens for a player who cannot pay. Such a player
  // leaves before a draw is made.
  if (!ViewCommonElement::IsDiamondEnough(kPrice)) return ShowView(ViewType::LoveView);
  // The draw comes before the payment, so one that throws takes no diamonds. The cast to a
  // reference throws too if the view is of another type.
  dynamic_cast<LotteryView&>(ViewManager::instance()->GetView(ViewType::LotteryView)).LotteryOnce();
  ViewCommonElement::CastDiamond(kPrice);
  dialog.ReturnParent();
}

}  // namespace velmo
