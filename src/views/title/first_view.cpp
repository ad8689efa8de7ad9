/*
 * Leads the player from the copy of the files to the login. The finished copy starts the notice
 * request, its answer leads to the version request, and that answer to the tap button, unless a
 * notice dialog or an upgrade stops the chain on the way. One routine at a time repeats the
 * current request, and m_asking holds it until Answered stops it. Once the button is up, the next
 * page's coach is prepared over several frames.
 */
#include "views/title/first_view.h"

#include "character/assembly/character_manager.h"
#include "character/camera/camera_manager.h"
#include "core/notification.h"
#include "core/player_utility.h"
#include "core/sound/sounds.h"
#include "engine/render/graphics.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "online/net/network_updater.h"
#include "online/platform/ads_mgr.h"
#include "online/platform/analytics_mgr.h"
#include "online/platform/sdk_mgr.h"
#include "views/benchmark/ai_graph_view.h"
#include "views/common/game_entry.h"
#include "views/common/network_time.h"
#include "views/common/toast.h"
#include "views/dialog/tips_view.h"

namespace velmo {
namespace {

using namespace GlobalDefine;

constexpr int kAskingText = 1;
constexpr int kOfflineText = 120;
// Long enough for a server that answers at all; the request itself gives up after ten.
constexpr double kPatienceSeconds = 4;
// The copy fills the rest.
constexpr float kProgressBefore = 0.3f;

// Lets Instance find the page from outside; OnCreate sets it.
struct Known {
  Handle<FirstView> instance;
};

// Until the page goes.
void Breathe(Tween& tween) {
  tween.onFinished = [&tween, rising = true]() mutable {
    rising = !rising;
    if (rising) tween.PlayForward();
  };
  tween.PlayForward();
}

Tips Unreturnable(Tips tips) {
  tips.returnButton = false;
  return tips;
}

}  // namespace

Handle<FirstView> FirstView::Instance() { return Service<Known>().instance; }

void FirstView::OnCreate() {
  Service<Known>().instance = *this;
  // The bar may be missing from the page, so each use of m_slider checks it first.
  m_slider = FindNamed<ProgressBar>(Object(), "Slider");
  SetProgress(0.0f);
  Notification::AddListener(LoadStreamEvent::LoadStreamFinish, {this, &FirstView::OnReqNotice});
  Notification::AddListener(LoadStreamEvent::LoadStreamProgress,
                            {this, static_cast<void (FirstView::*)(int, int)>(&FirstView::SetProgress)});
}

void FirstView::OnStart() {
  SDKMgr::Instance().OnAuthority();
  AdsMgr::Instance().PreLoadAds();
  AnalyticsMgr::Instance().OpenGame();
}

void FirstView::BeginShowView(const ViewArgs& args) {
  ViewBase::BeginShowView(args);
  CameraManager::instance()->Change(kTitlePose);
  if (!m_slider) return;
  SetProgress(0.0f);
  m_slider->Object().SetActive(true);
}

void FirstView::BindUIEventListeners() {
  OnTap("AnyKeyBtn", [this] { OnAnyKeyBtn(); });
  OnTap("FixBtn", [this] { OnFixBtn(); });
}

// The first 30 % is taken as done before the copy starts: 0 of 10 files gives 0.3, 5 of 10 gives
// 0.65 and 10 of 10 gives 1.
void FirstView::SetProgress(int done, int total) {
  SetProgress(static_cast<float>(done) / static_cast<float>(total) * (1 - kProgressBefore) + kProgressBefore);
}

void FirstView::SetProgress(float value) {
  if (m_slider) m_slider->SetValue(value);
}

void FirstView::OnReqNotice() {
  if (m_slider) m_slider->Object().SetActive(false);
  RequireNamed<Label>(Object(), "LoadingLabel").SetText(LanguageStr(kAskingText));
  m_asking = StartRoutine(AskUntilAnswered(&FirstView::AskNotice));
}

void FirstView::AskNotice() {
  // The reply may come after the page has gone, so the callback holds a handle and checks it
  // instead of capturing this.
  NetworkUpdater::instance()->HttpReqNotice([page = Handle(*this)](int noticeId, const std::string& text) {
    if (page && page->IsLive()) page->OnNotice(noticeId, text);
  });
}

void FirstView::OnNotice(int noticeId, const std::string& text) {
  // Stopped first, or the page would keep asking and toasting behind the dialog.
  Answered();
  // No notice, an empty one, or the one whose id is stored leads straight on: with 7 stored,
  // notice 7 is skipped and 8 is shown. When the dialog is shown, this method does not go on to
  // the version check; that is left to the dialog's actions.
  if (noticeId == 0 || noticeId == PlayerUtility::GetInt(kNoticeKey, 0) || text.empty())
    return OnStreamFinish();
  TipsView::Show({.title = LanguageStr(2),
                  .content = text,
                  .confirmLabel = LanguageStr(3),
                  .cancelLabel = LanguageStr(4),
                  .confirmAction = "NoticeCall",
                  .cancelAction = "UnNoticeCall",
                  .payload = {noticeId},
                  .returnButton = false});
}

void FirstView::OnStreamFinish() { m_asking = StartRoutine(AskUntilAnswered(&FirstView::AskVersion)); }

void FirstView::AskVersion() {
  NetworkUpdater::instance()->HttpReqVersionInfo([page = Handle(*this)] {
    if (page && page->IsLive()) page->OnVersion();
  });
}

void FirstView::OnVersion() {
  Answered();
  // When the upgrade check returns true, the page stays without its tap button.
  if (!ViewCommonElement::OnCheckUpgradeVersion()) OnGetTimeFinish();
}

// The loop has no end of its own; only StopRoutine ends it. It asks at once, then toasts and asks
// again after 4 seconds, after 8, and so on.
Routine FirstView::AskUntilAnswered(void (FirstView::*ask)()) {
  for (;;) {
    (this->*ask)();
    co_await Seconds(kPatienceSeconds);
    Toast(kOfflineText);
  }
}

// The id is cleared as it is handed over, so m_asking does not keep naming a stopped routine.
void FirstView::Answered() { StopRoutine(std::exchange(m_asking, {})); }

void FirstView::OnGetTimeFinish() {
  Object().Require("LoadingLabel").SetActive(false);
  Object().Require("AnyKeyBtn").SetActive(true);
  Service<Graphics>().WarmUp();  // while the page waits for its tap, so that no later page waits for it
  StartRoutine(ReadyTheNextPage());
  Breathe(RequireNamed<Tween>(Object(), "Hint"));
  PlayMusic(kFrontBgm);
  // Until agreement is stored the terms come up at each start, in a dialog without a return
  // button.
  if (PlayerUtility::GetInt(kAgreePrefKey, 0) == 0)
    TipsView::Show(Unreturnable(LabelledTips(9, "Agree", "ExitGame")));
}

Routine FirstView::ReadyTheNextPage() {
  co_await NextFrame();  // the page takes a tap first
  CharacterManager& coach = *CharacterManager::instance();
  // A coach who already stands in the scene is left alone.
  if (coach.character) co_return;
  // As long as this key is 0, the graphics check is the next page and its coach is the one to
  // prepare.
  const bool checksGraphics = PlayerUtility::GetInt(kKeyHasAiGraph, 0) == 0;
  if (checksGraphics) {
    // The check is followed by the home page: its coach is dressed once first, so that their clothes are at
    // hand when the player confirms.
    coach.GenerateFrontCoach();
    coach.Hide();
    // The two dressings fall on different frames, so that neither frame carries both.
    co_await NextFrame();
    AiGraphView::DressCoach();
  } else {
    coach.GenerateFrontCoach();
  }
  coach.Hide();

  // A frame later, so that the dressing and the drawing hold up different frames. The coach is shown while
  // the screen is drawn unseen, so that their shadow is drawn too, and then left as they were.
  Graphics& graphics = Service<Graphics>();
  // Waits one frame at least, and longer while no frames are being drawn.
  do co_await NextFrame();
  while (!graphics.DrawsFrames());
  // The character may have been removed during the wait, so it is looked up again before use.
  if (!coach.character) co_return;
  SceneObject& shown = *coach.character;
  // A page may have shown the coach during the wait. Their state is read here and put back at the
  // end, so a coach on view is not hidden by the rehearsal.
  const bool wasShown = shown.ActiveSelf();
  shown.SetActive(true);
  graphics.Rehearse(shown);
  checksGraphics ? AiGraphView::Rehearse() : graphics.DrawScreenUnseen();
  shown.SetActive(wasShown);
}

void FirstView::OnAnyKeyBtn() {
  // With the preference still at 0 the tap only opens the question, and login needs a tap after it
  // is answered. CoachPicker reads the same key, where 1 leaves male coaches out.
  if (PlayerUtility::GetInt(kKeyXP, 0) == 0)
    return TipsView::Show(Unreturnable(LabelledTips(13, "AllXP", "NoMan")));
  SDKMgr::Instance().OnTryQuickEnterGame([](int) { SDKMgr::Instance().ShowLoginView(); });
}

void FirstView::OnFixBtn() { TipsView::Show(LabelledTips(17, "FixGame")); }

void FirstView::GetTime() {
  // The retry callback comes back into this method, so the former routine is stopped before its id
  // is overwritten and only one stays in m_getTime's care.
  StopRoutine(m_getTime);
  m_getTime = StartRoutine(ViewCommonElement::GetTime([this] { OnGetTimeFinish(); }, [this] { GetTime(); }));
}

}  // namespace velmo
