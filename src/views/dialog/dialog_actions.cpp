/*
 * Maps names to the dialog's button actions, so that an opening can be described by plain strings.
 * The dialog looks a name up when its button is tapped and calls the function found with itself as
 * the argument. The function may read the payload from it, and decides whether to close it, refill
 * the page beneath or open another page. Short actions are written in the table, longer ones as
 * functions above it or in other files.
 */
#include "views/dialog/dialog_actions.h"

#include <algorithm>

#include "character/assembly/character_manager.h"
#include "core/player_utility.h"
#include "data/player/player_data_manager.h"
#include "online/platform/ads_mgr.h"
#include "online/platform/sdk_mgr.h"
#include "views/common/coach_choice.h"
#include "views/common/links.h"
#include "views/common/toast.h"
#include "views/dialog/purchases.h"
#include "views/dialog/tips_view.h"
#include "views/make/make_view.h"
#include "views/menus/lottery_view.h"
#include "views/menus/task_view.h"
#include "views/title/first_view.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

using namespace GlobalDefine;

void Answer(TipsView& dialog, const char* key, int value) {
  PlayerUtility::SetInt(key, value);
  dialog.ReturnParent();
}

// The notice has been read: the title page goes on to the version check.
void NoticeRead(TipsView& dialog, bool showAgain) {
  // The payload must hold the notice's id for this answer; it is not read when the notice may show
  // again.
  if (!showAgain) PlayerUtility::SetInt(kNoticeKey, dialog.PayloadId());
  // Closing comes first: the game has one dialog, and if the next step opened it, a later
  // ReturnParent would close it again.
  dialog.ReturnParent();
  FirstView::Instance()->OnStreamFinish();
}

void FixGame(TipsView& dialog) {
  SDKMgr::Instance().ClearCache();
  Toast(119);
  dialog.ReturnParent();
}

void GoToCoachView(TipsView&) {
  CharacterManager::instance()->GenerateFrontCoach();
  ShowView(ViewType::LotteryView);
}

void StartTrain(TipsView&) {
  // Also one of the two flags that the home page's TrainBtn mark waits for.
  PlayerUtility::SetInt(kIsNoCorseTrain, 1);
  ViewCommonElement::SaveTrainCoachId();
  ShowView(ViewType::StartTrainView);
}

// One go at the customisation page, for a rewarded advert.
void MakeOnce(TipsView&) {
  AdsMgr::Instance().ShowAds(0, [](bool rewarded) {
    // The callback captures nothing of the dialog, so it does not depend on what the dialog shows
    // by then. Without a reward no page opens.
    if (rewarded) ShowView(ViewType::MakeView, {MakeView::kOnce});
  });
}

struct NamedAction {
  std::string_view name;
  DialogAction run;
};

// Names are compared exactly, capitals included. An entry that does nothing still counts as found,
// so a cancel button with that name does not fall back to ReturnParent. Actions that open a link
// leave the dialog as it is.
constexpr NamedAction kActions[] = {
    {"ReturnParent", [](TipsView& dialog) { dialog.ReturnParent(); }},
    {"ExitGame", [](TipsView&) { Engine::Current().Quit(); }},
    {"OnConnectAgain", [](TipsView&) {}},

    // The first run's questions.
    {"Agree", [](TipsView& dialog) { Answer(dialog, kAgreePrefKey, 1); }},
    {"AllXP", [](TipsView& dialog) { Answer(dialog, kKeyXP, 3); }},
    {"NoMan", [](TipsView& dialog) { Answer(dialog, kKeyXP, 1); }},
    {"NoticeCall", [](TipsView& dialog) { NoticeRead(dialog, true); }},
    {"UnNoticeCall", [](TipsView& dialog) { NoticeRead(dialog, false); }},
    {"FixGame", FixGame},

    // Purchases.
    {"TrainModeBuyClothes", [](TipsView& dialog) { BuyClothes(dialog, kTrainMode); }},
    {"FrontModeBuyClothes", [](TipsView& dialog) { BuyClothes(dialog, kFrontMode); }},
    {"NewTrainModeBuyClothes", [](TipsView& dialog) { BuyClothes(dialog, kNewTrainMode); }},
    {"BuyTrainCoach", [](TipsView& dialog) { BuyCoach(dialog, kTrainMode); }},
    {"BuyFrontCoach", [](TipsView& dialog) { BuyCoach(dialog, kFrontMode); }},
    {"BuyNewTrainCoach", [](TipsView& dialog) { BuyCoach(dialog, kNewTrainMode); }},
    {"BuyCourse", BuyCourse},

    // Links.
    {"GoToUpdate", [](TipsView&) { LeaveFor(PlayerDataManager::Instance().updateUrl); }},
    {"DownLoadFanBook", [](TipsView&) { LeaveFor(Links().fanBook); }},
    {"GoToYoga", [](TipsView&) { LeaveFor(Links().yoga); }},
    {"GotoQQNormal", [](TipsView&) { LeaveFor(ChatGroupLink()); }},
    {"MakeByLove", [](TipsView&) { LeaveFor(Links().sponsor); }},

    // Other pages.
    {"GoToCoachView", GoToCoachView},
    {"StartTrain", StartTrain},
    {"LotteryOnce", LotteryView::LotteryOnce},
    {"DoubleTaskReward", TaskView::DoubleTaskReward},
    {"WatchAdSuccess", TaskView::WatchAdSuccess},
    {"MakeOnce", MakeOnce},
    {"GotoResultView", [](TipsView& dialog) { ShowView(ViewType::ResultView, dialog.Payload()); }},
};

}  // namespace

DialogAction FindDialogAction(std::string_view name) {
  const auto* const found = std::ranges::find(kActions, name, &NamedAction::name);
  // Null is an ordinary answer: TipsView ignores it on confirm and closes itself on cancel.
  return found == std::end(kActions) ? nullptr : found->run;
}

}  // namespace velmo
