/*
 * Runs the home page: it shows the coach in an idle pose, marks the buttons that have something
 * new, and leads to other pages. Opening it fills in the id, places the camera, refreshes the
 * marks and then readies the coach, who must already have been generated, as GoHome does. The
 * marks are worked out from saved values and the sign-in model, so code that changes those while
 * the page is open has to call RefreshRedMarks, as VisitLink does.
 */
#include "views/home/main_view.h"

#include <algorithm>

#include "character/assembly/character_manager.h"
#include "character/camera/camera_manager.h"
#include "core/global_define.h"
#include "core/player_utility.h"
#include "core/sound/sounds.h"
#include "core/text/localization_mgr.h"
#include "core/utility/lorvan_utility.h"
#include "data/config/clothes.h"
#include "data/config/coach.h"
#include "data/config/small_tables.h"
#include "data/player/day_key.h"
#include "data/player/player_data_manager.h"
#include "data/player/possessions.h"
#include "data/player/sign_model.h"
#include "engine/ui/label.h"
#include "online/net/network_updater.h"
#include "views/common/coach_choice.h"
#include "views/common/coach_touch.h"
#include "views/common/links.h"
#include "views/dialog/tips_view.h"
#include "views/make/make_view.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

using namespace GlobalDefine;

// Buttons that need nothing but a page change; those that prepare a coach or store a flag are
// bound one by one below.
constexpr std::pair<const char*, ViewType> kPlainDoors[] = {
    {"CameraBtn", ViewType::CameraView}, {"ReplaceBtn", ViewType::FrontCoachView},
    {"SetBtn", ViewType::SetView},       {"CoachBtn", ViewType::LotteryView},
    {"TaskBtn", ViewType::TaskView},     {"RecordBtn", ViewType::RecordView},
    {"SignBtn", ViewType::SignView},     {"ExpAnimTestBtn", ViewType::ExpAnimTestView},
};

bool IsUnset(const char* key) { return PlayerUtility::GetInt(key, 0) == 0; }
bool HasTestRights() { return LorvanUtility::TestAuthorize() == 1; }

bool HasUnclaimedTask() {
  for (int id = 1; id <= ConfigDataTask::id_Dic().Count(); ++id) {
    // State 1 is written when a task is finished; 0 is unfinished, and other values raise no mark.
    if (PlayerUtility::GetInt(kKeyTaskState(id, ViewCommonElement::currentData()), 0) == 1) return true;
  }
  return false;
}

// The torso is one region, "body", until costume 20 or the test rights tell its parts apart.
void TagTouchRegions(const SceneObject& coach) {
  constexpr std::pair<const char*, const char*> kTorso[] = {{"cf_hit_bust02_L", "bust"},
                                                            {"cf_hit_bust02_R", "bust"},
                                                            {"cf_hit_waist_L", "abdomen"},
                                                            {"cf_hit_waist02", "crotch"}};
  if (coach.name == kOld_DB_BaseName) return;
  // Locked, 1, is assumed when nothing is stored; BuyClothes writes 0, which sets the parts apart.
  const bool apart = PlayerUtility::GetInt(kKeyClothesIsLocked(20), 1) != 1 || HasTestRights();
  for (const auto& [name, tag] : kTorso) {
    if (const Handle<SceneObject> collider = coach.Find(name)) collider->tag = apart ? tag : "body";
  }
}

void OnMakeBtn() {
  if (HasTestRights()) return ShowView(ViewType::MakeView, {MakeView::kWithoutLimit});
  // Confirming offers one go for an advert, cancelling leads to the sponsor link.
  TipsView::Show(KeyedTips("MakeOffer", "MakeOnce", "MakeByLove"));
}

}  // namespace

void MainView::OnCreate() {
  for (const ConfigDataCoach& coach : ConfigDataCoach::id_Dic()) {
    const std::string worn = kKeyCoachUsingClothesId(coach.id);
    // 0 means that no costume is recorded yet; one already chosen is kept.
    if (PlayerUtility::GetInt(worn, 0) == 0) PlayerUtility::SetInt(worn, coach.defaultClothesId);
  }
}

void MainView::OnUpdate() { ViewCommonElement::Touch(); }

void MainView::BeginShowView(const ViewArgs& args) {
  ViewBase::BeginShowView(args);
  // One line, however long the name: the blank after "ID:" does not break.
  RequireNamed<Label>(Object(), "IDLabel").SetText("ID:\u00A0" + PlayerUtility::GetString(kKeyUserName));
  PlayMusic(kFrontBgm);
  CameraManager::instance()->Change(-0.4f, 1.65f, 0, 5, -170, 0, -2.66f);
  RefreshRedMarks();

  CharacterManager& coach = *CharacterManager::instance();
  coach.ShowFrontCoach();
  coach.PlayIdleAnimator(WornClothes(kFrontMode.UsingCoachId()).standClip);
  // Done at each opening, since the coach may be a new one and costume 20 may have been bought
  // meanwhile.
  TagTouchRegions(*coach.character);
}

void MainView::RefreshRedMarks() {
  // The mark is looked for inside its button, so two buttons can both have a ChatRedMark.
  const auto mark = [this](const char* button, const char* name, bool shown) {
    Object().Require(button).Require(name).SetActive(shown);
  };
  SignModel& signIn = SignModel::Instance();
  // The model is brought to the server's day before TodaySign and SignCount are read below.
  signIn.FollowDay(NetworkUpdater::instance()->ClientToSrvNowTime());
  mark("TaskBtn", "TaskRedMark", HasUnclaimedTask());
  // Goes out when both flags are set; one alone leaves it lit.
  mark("TrainBtn", "TrainRedMark", IsUnset(kIsNoCorseTrain) || IsUnset(kIsNoInterTrain));
  mark("NewTrainBtn", "NewTrainRedMark", IsUnset(kIsNoCorseNewTrain));
  mark("ShopBtn", "ChatRedMark", IsUnset(kZhoubianPrefKey));
  mark("ChatBtn", "ChatRedMark", IsUnset(kIsNoChat));
  // With a count of 6 and today unsigned the mark shows; from 7 on it does not.
  mark("SignBtn", "SignRedMark", !signIn.TodaySign() && signIn.SignCount() <= 6);
}

void MainView::BindUIEventListeners() {
  for (const auto& door : kPlainDoors) OnTap(door.first, [page = door.second] { ShowView(page); });
  OnTap("TrainBtn", [] {
    CharacterManager::instance()->GenerateTrainCoach();
    ShowView(ViewType::TrainReadyView);
  });
  OnTap("NewTrainBtn", [] {
    CharacterManager::instance()->GenerateNewTrainCoach();
    ShowView(ViewType::SelectCoachView);
  });
  OnTap("LoveBtn", [] {
    ShowView(ViewType::LoveView);
    PlayerDataManager::Instance().SaveToSever();
  });
  OnTap("MakeBtn", OnMakeBtn);
  OnTap("ChatBtn", [this] { VisitLink(kIsNoChat, Links().fanBook); });
  OnTap("ShopBtn", [this] { VisitLink(kZhoubianPrefKey, Links().shop); });
}

void MainView::VisitLink(const char* visitedKey, const std::string& url) {
  // Set before the refresh so that the mark goes out at once, even when the link turns out to be
  // unset.
  PlayerUtility::SetInt(visitedKey, 1);
  RefreshRedMarks();
  OpenLink(url);
}

// Both answers lead out of the game here; closing the dialog is left to its ReturnBtn.
void MainView::GoToDownLoad() { TipsView::Show(KeyedTips("Welfare", "DownLoadFanBook", "GotoQQNormal")); }

}  // namespace velmo
