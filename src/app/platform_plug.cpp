/*
 * Joins the login, advert and analytics fronts to the game's pages. The hooks that the fronts call
 * upward are filled with functions that open views, show dialogs and toasts or tell which page is
 * up, so that the fronts can reach the pages through the hooks alone. Pause and shutdown go the
 * other way, from the game down to the fronts.
 */
#include "app/platform_plug.h"

#include "engine/service.h"
#include "online/platform/ads_mgr.h"
#include "online/platform/analytics_mgr.h"
#include "online/platform/platform_hooks.h"
#include "online/platform/sdk_mgr.h"
#include "views/common/game_entry.h"
#include "views/common/login_codes.h"
#include "views/common/toast.h"
#include "views/dialog/tips_view.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

// A channel page without a case of its own gets the plain login view.
ViewType PageOf(ChannelPage page) {
  switch (page) {
    case ChannelPage::TapTap:
      return ViewType::TapTapLoginView;
    case ChannelPage::XiaoMi:
      return ViewType::XiaoMiLoginView;
    default:
      return ViewType::LoginView;
  }
}

// A dialog marked alone goes through ShowAlone and has no return button; the others go through
// Show and have one.
void ShowDialog(const PlatformDialog& dialog) {
  Tips tips{.title = dialog.title,
            .content = dialog.content,
            .confirmLabel = dialog.confirmLabel,
            .cancelLabel = dialog.cancelLabel,
            .confirmAction = dialog.confirmAction,
            .cancelAction = dialog.cancelAction,
            .payload = {},
            .returnButton = !dialog.alone};
  if (dialog.alone) return TipsView::ShowAlone(std::move(tips));
  TipsView::Show(std::move(tips));
}

void HookPlatform() {
  PlatformHooks& hooks = Service<PlatformHooks>();
  hooks.ShowLoginPage = [](ChannelPage page) { ShowView(PageOf(page)); };
  hooks.EnterGame = ViewCommonElement::EnterGame;
  hooks.OnCheckUpgradeVersion = ViewCommonElement::OnCheckUpgradeVersion;
  hooks.ShowLoginErrorCode = ViewCommonElement::ShowLoginErrorCode;
  hooks.OnRegisterErrorCode = ViewCommonElement::OnRegisterErrorCode;
  hooks.LoginFail = ViewCommonElement::LoginFail;
  hooks.Toast = [](int labelId) { Toast(labelId); };
  hooks.IsOnLoginPage = OpenLoginView;
  hooks.ShowDialog = ShowDialog;
}

}  // namespace

// Only asks, and opens nothing; the fronts reach it as the hook IsOnLoginPage.
bool OpenLoginView() {
  switch (ViewManager::instance()->CurrentType()) {
    case ViewType::FirstView:
    case ViewType::LoginView:
    case ViewType::TapTapLoginView:
    case ViewType::XiaoMiLoginView:
      return true;
    default:
      return false;
  }
}

void StartPlatform() {
  // First, so that a front that calls a hook during its Init finds it filled.
  HookPlatform();
  SDKMgr::Instance().Init();
  AdsMgr::Instance().Init();
  AnalyticsMgr::Instance().Init();
}

void TellPlatformOfPause(bool paused) {
  if (paused) {
    SDKMgr::Instance().OnApplicationStop();
    AnalyticsMgr::Instance().OnApplicationStop();
  } else {
    SDKMgr::Instance().OnApplicationResume();
    AnalyticsMgr::Instance().OnApplicationResume();
  }
}

void DisposePlatform() {
  SDKMgr::OnDispose();
  AdsMgr::OnDispose();
  AnalyticsMgr::OnDispose();
}

}  // namespace velmo
