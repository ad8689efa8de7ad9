/*
 * Fills one bar for each day of the sign-in table and sends the player's sign-in to the server.
 * OnCreate makes the bars, and SignBarInitData redraws them from SignModel whenever the page opens
 * or the server's answer is handled. A tap travels from OnSignBtn through the request to OnSigned,
 * which redraws and announces the reward.
 */
#include "views/menus/sign_view.h"

#include "character/camera/camera_manager.h"
#include "core/debuger.h"
#include "core/sound/sounds.h"
#include "core/text/localization_mgr.h"
#include "data/config/clothes.h"
#include "data/config/coach.h"
#include "data/config/small_tables.h"
#include "data/config/texts.h"
#include "data/player/sign_model.h"
#include "engine/ui/controls/control.h"
#include "online/net/net_mgr.h"
#include "online/net/network_updater.h"
#include "views/dialog/tips_view.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

using namespace GlobalDefine;

constexpr int kStars = 5;
constexpr int kGotDiamonds = 1;

const std::string& CourseOrStyle(const ConfigDataCoach& coach) {
  return coach.isNewVersion == 1 ? coach.styleName : coach.courseName;
}

// What the server granted; a coach that the table lacks is left out.
std::string Granted(const SignInInfo& info) {
  if (info.gotState == kGotDiamonds) {
    return fmt::format("{} [FFF904]{} {}[-]", LanguageStr(87), info.addDiamond, LanguageStr(43));
  }
  const ConfigDataCoach* coach = ConfigDataCoach::Find(info.roleId);
  if (!coach) return "";
  return fmt::format("{} \n[FFF904]{} {}[-]", LanguageStr(90), IsEnglish() ? coach->englishName : coach->name,
                     CourseOrStyle(*coach));
}

}  // namespace

void SignView::OnCreate() { CreatSignBar(); }

void SignView::CreatSignBar() {
  SceneObject& pattern = Object().Require("SignBar");
  pattern.SetActive(false);
  // The day serves later as the table's id, so the ids must run from 1 without a gap.
  for (int day = 1; day <= ConfigDataSign::id_Dic().Count(); ++day)
    m_bars.push_back({Card::CopyOf(pattern), day});
}

void SignView::BeginShowView(const ViewArgs& args) {
  ViewBase::BeginShowView(args);
  CameraManager::instance()->Change(-2, 1.65f, 0, 5, -160, 0, -2.66f);
  SignBarInitData();
}

void SignView::BindUIEventListeners() {
  OnTap("ReturnBtn", [] { ShowView(ViewType::MainView); });
  for (const SignBar& bar : m_bars) {
    // The handler keeps a copy of the day, not a reference into m_bars.
    OnTap(RequireNamed<Control>(bar.card.Object(), "SignBtn"), [this, day = bar.day] { OnSignBtn(day); });
  }
}

void SignView::SignBarInitData() {
  SignModel& model = SignModel::Instance();
  // The model is given the server's time before its count is read, since the count and today's
  // flag decide each bar below.
  model.FollowDay(NetworkUpdater::instance()->ClientToSrvNowTime());
  // With three days signed, today is bar 3 if today's signing is among them, otherwise bar 4. Once
  // the count covers the last bar and today is unsigned, today lies past the list and no bar can
  // be signed.
  const int today = model.TodaySign() ? model.SignCount() : model.SignCount() + 1;
  for (const auto& [card, day] : m_bars) {
    const ConfigDataSign& sign = ConfigDataSign::Get(day);
    const ConfigDataCoach& coach = ConfigDataCoach::Get(sign.getCoachId);
    const bool english = IsEnglish();
    card.Write("CoachNameEngLabel", CourseOrStyle(coach));
    card.Illustrate("CoachPhoto",
                    CoachPictureFolder(coach.id) + ConfigDataClothes::Get(coach.defaultClothesId).coachPhoto);
    card.Write("CoachNameLabel", english ? coach.englishName : coach.name);
    card.Write("DayLabel", english ? sign.EnglishName : sign.name);
    card.Write("Express1Label", english ? sign.EnglishExpress1 : sign.Express1);
    card.Write("Express2Label", english ? sign.EnglishExpress2 : sign.Express2);
    for (int star = 1; star <= kStars; ++star)
      card.Show("Star" + std::to_string(star), sign.starLevel >= star);

    const bool signable = day == today && !model.TodaySign();
    card.Show("FinishiSignSprite", day < today || (day == today && model.TodaySign()));
    card.Show("SignBtn", signable);
  }
}

void SignView::OnSignBar(const SceneObject& bar) const {
  for (const auto& [card, day] : m_bars) {
    // Bars are told apart by the address of their object, so a copy or a child of a bar matches
    // none.
    if (&card.Object() == &bar) Debuger::Log("签到条第{0}天", day);
  }
}

void SignView::OnSignBtn(int day) {
  Debuger::Log("签到第{0}天", day);
  // The request carries no day; the tapped one goes to the log alone.
  NetMgr::LogicHttp().HttpReqSeavenDay([this](const SignInInfo& info) { OnSigned(info); });
}

void SignView::OnSigned(const SignInInfo& info) {
  // State 1 is logged and the bars are redrawn without a reward; other values except 0 change
  // nothing. On 0 the bars are redrawn from SignModel, which must hold the new count by then.
  if (info.State == 1) {
    Debuger::LogError("签到错误");
    return SignBarInitData();
  }
  if (info.State != 0) return;
  SignBarInitData();
  PlaySound(kAward);
  TipsView::Show({.title = LanguageStr(86),
                  .content = Granted(info),
                  .confirmLabel = LanguageStr(88),
                  .cancelLabel = LanguageStr(89)});
}

}  // namespace velmo
