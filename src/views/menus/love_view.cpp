/*
 * Three ways to gain something meet here: adverts, links to groups and sponsors, and reward codes.
 * Adverts are limited by a count stored under a key for the day; the page keeps a copy of it,
 * which the button checks and a finished advert raises. A code goes to the server, whose reply
 * alone decides the message, without touching the page. Leaving by the return button also saves
 * the player's data to the server.
 */
#include "views/menus/love_view.h"

#include <fmt/ranges.h>

#include "core/debuger.h"
#include "core/player_utility.h"
#include "core/sound/sounds.h"
#include "core/text/localization_mgr.h"
#include "data/config/clothes.h"
#include "data/config/coach.h"
#include "data/player/day_key.h"
#include "data/player/player_data_manager.h"
#include "engine/host/host.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/label.h"
#include "online/net/net_mgr.h"
#include "online/platform/ads_mgr.h"
#include "views/common/currency.h"
#include "views/common/links.h"
#include "views/common/network_time.h"
#include "views/common/toast.h"
#include "views/common/weighted_pick.h"
#include "views/dialog/tips_view.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

using namespace GlobalDefine;
using ViewCommonElement::DiamondsText;

// States of the server's reply to a reward code; 0 is success.
constexpr int kCodeUsed = 1;
constexpr int kNoSuchCode = 2;

// The key changes with the date, so a new day starts from a count of 0 without anything being
// reset.
std::string TodaysAdKey() { return kKeyWatchAdNumber(ViewCommonElement::currentData()); }

// One line for each thing granted. Ids that the tables lack are left out.
std::string GrantedItems(const UserCmd::RetGetReward& reply) {
  // Collected first and joined later, so that line breaks stand between the items and none follows
  // the last.
  std::vector<std::string> lines;
  for (const int id : reply.Coats) {
    if (const ConfigDataClothes* clothes = ConfigDataClothes::Find(id)) {
      lines.push_back("\"" + clothes->name + "\"" + LanguageStr(52));
    }
  }
  for (const int id : reply.Roles) {
    if (const ConfigDataCoach* coach = ConfigDataCoach::Find(id)) {
      lines.push_back("\"" + (IsEnglish() ? coach->englishName : coach->name) + "\"" + LanguageStr(53));
    }
  }
  // The diamonds bring their own line break and vanish when there are none. A reply with diamonds
  // and one coat gives two lines; an empty reply gives an empty string.
  const std::string reward = reply.Reward != 0 ? DiamondsText(reply.Reward) + "\n" : "";
  return reward + fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace

void LoveView::BeginShowView(const ViewArgs& args) {
  MenuPage::BeginShowView(args);
  const std::string group = ViewCommonElement::GetRanId(PlayerDataManager::Instance().loveInfoDic);
  // Hidden in one case: the group picked equals the marker and is not empty. The second test keeps
  // the button when both are empty, as they would then be equal by accident.
  Object().Require("QQVipBtn").SetActive(group != Links().sponsorGroupMarker || group.empty());
  RequireNamed<Label>(Object(), "AdFinishLabel").SetText(fmt::format("{} -/{}", LanguageStr(39), kAdsPerDay));
  m_gotTodayData = false;
  RequireNamed<Label>(Object(), "AdRewardLabel").SetText("+" + std::to_string(kAdReward));
  RequireNamed<TextInput>(Object(), "RewardInput").SetText("");
  RefreshAdFinishLabel();
}

void LoveView::BindUIEventListeners() {
  MenuPage::BindUIEventListeners();
  // The main page is asked for first, then the save.
  OnTap("ReturnBtn", [] {
    ShowView(ViewType::MainView);
    PlayerDataManager::Instance().SaveToSever();
  });
  OnTap("AdBtn", [this] { OnAdBtn(); });
  OnTap("QQBtn", [] { LeaveFor(Links().contact); });
  OnTap("QQVipBtn", [] { LeaveFor(Links().sponsor); });
  // The group is picked at each tap, so two taps may lead to different groups.
  OnTap("QQLoveBtn", [] {
    LeaveFor(GroupJoinLink(ViewCommonElement::GetRanId(PlayerDataManager::Instance().loveInfoDic)));
  });
  OnTap("QQNormalBtn",
        [] { LeaveFor(ViewCommonElement::GetRanId(PlayerDataManager::Instance().qqInfoDic)); });
  OnTap("HelpBtn", [] {
    TipsView::Show({.title = LanguageStr(46),
                    .content = fmt::format("{} {}\n{}{}", LanguageStr(47), DiamondsText(kAdReward),
                                           LanguageStr(48), kAdsPerDay),
                    .confirmLabel = LanguageStr(49),
                    .cancelLabel = LanguageStr(50)});
  });
  OnTap("RewardBtn", [this] { OnRewardBtn(); });
}

void LoveView::GetTime() {
  // Stops the request before it, so that at most one is kept running. The first callback refreshes
  // the count, and the second starts the request over.
  StopRoutine(m_timeRequest);
  m_timeRequest =
      StartRoutine(ViewCommonElement::GetTime([this] { RefreshAdFinishLabel(); }, [this] { GetTime(); }));
}

void LoveView::OnQQBtn(const SceneObject& button) {
  CurrentHost().SetClipboard(RequireNamed<Label>(button, "GroupIdLabel").Text());
  Toast(45);
}

void LoveView::RefreshAdFinishLabel() {
  // A day without a stored count reads as 0.
  m_todayWatchAdNumber = PlayerUtility::GetInt(TodaysAdKey(), 0);
  RequireNamed<Label>(Object(), "AdFinishLabel")
      .SetText(fmt::format("{} {}/{}", LanguageStr(39), m_todayWatchAdNumber, kAdsPerDay));
  // From here on the advert button works; until then OnAdBtn answers with a toast.
  m_gotTodayData = true;
}

void LoveView::OnAdBtn() {
  if (!m_gotTodayData) return Toast(40);
  // Tested before the advert starts, so a player at the day's limit does not watch one for
  // nothing.
  if (m_todayWatchAdNumber >= kAdsPerDay) return Toast(41);
  // The advert may end after the page has gone. The handle is then empty, and the reward step is
  // not run.
  AdsMgr::Instance().ShowAds(0, [page = Handle(this)](bool rewarded) {
    if (rewarded && page) page->WatchAdSuccess();
  });
}

void LoveView::WatchAdSuccess() {
  // Raises the copy and stores the result in one step: after two adverts, the third writes 3. The
  // total on the next line runs on across the days.
  PlayerUtility::SetInt(TodaysAdKey(), ++m_todayWatchAdNumber);
  PlayerUtility::AddInt(kKeyWatchLoveAdTotalNumber, 1);
  RequireNamed<Label>(Object(), "AdFinishLabel")
      .SetText(fmt::format("{} {} /{}", LanguageStr(39), PlayerUtility::GetInt(TodaysAdKey()), kAdsPerDay));
  // CastDiamond takes what it is given, so a negative price pays the player.
  ViewCommonElement::CastDiamond(-kAdReward);
  PlaySound(kAward);
  Toast(LanguageStr(42) + DiamondsText(kAdReward));
}

void LoveView::OnRewardBtn() {
  Toast(51);
  // The text goes as typed, and the server judges it. The handler is static, so the reply can be
  // shown even after the page has closed.
  NetMgr::LogicHttp().HttpReqGetReward(RequireNamed<TextInput>(Object(), "RewardInput").Text(), OnReward);
}

void LoveView::OnReward(const UserCmd::RetGetReward& reply) {
  Debuger::LogError("{0}", reply.State);
  // Each known state ends in its own message; an unknown one is logged above and shows nothing.
  switch (reply.State) {
    case kNoSuchCode:
      Debuger::LogError("HttpReqGetReward 兑换码不存在 ");
      return Toast(138);
    case kCodeUsed:
      Debuger::LogError("HttpReqGetReward 兑换码已使用 ");
      return Toast(59);
    case 0:
      Debuger::LogError("HttpReqGetReward 兑换码数据成功 ");
      ViewCommonElement::CastDiamond(0);
      TipsView::Show(
          {.title = LanguageStr(54),
           .content = fmt::format("{}\n{}\n{}", LanguageStr(55), LanguageStr(56), GrantedItems(reply)),
           .confirmLabel = LanguageStr(57),
           .cancelLabel = LanguageStr(58)});
      return;
    default:
      return;
  }
}

}  // namespace velmo
