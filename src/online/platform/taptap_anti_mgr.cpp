/*
 * Passes the player's login, pauses and returns to the anti-addiction kit, and hands the kit's
 * results to the state objects that act on them. `Init` registers the two handlers and must run
 * before the rest. `GoToLoginView` is the way back from a running game: it drops the saved login,
 * the connection and the platform login before it opens the login page.
 */
#include "online/platform/taptap_anti_mgr.h"

#include <future>
#include <utility>

#include "engine/base/log.h"
#include "engine/host/main_thread_queue.h"
#include "engine/service.h"
#include "online/net/net_mgr.h"
#include "online/net/network_updater.h"
#include "online/platform/analytics_mgr.h"
#include "online/platform/anti_states.h"
#include "online/platform/platform_hooks.h"
#include "online/platform/platform_settings.h"
#include "online/platform/platform_vendors.h"
#include "online/platform/sdk_mgr.h"
#include "online/platform/taptap_mgr.h"

namespace velmo {
namespace {

AntiAddictionKit& Kit() { return *Vendors().antiAddictionKit; }

}  // namespace

void TaptapAntiMgr::Init() {
  // Remembers the queue that `RunOnMainThread` posts to, so that method needs `Init` to have run.
  m_mainThreadContext = MainThreadQueue::Current();
  Kit().Init(
      Service<PlatformSettings>().tapTapClientId, useTimeLimit, usePaymentLimit, showSwitchAccount,
      [this](const AntiAddictionResult& result) { OnAntiAddictionHandler(result); },
      [this](const std::string& msg) { OnAntiAddictionException(msg); });
  isInit = true;
  Log::Info("初始化TapTap防沉迷!!");
}

void TaptapAntiMgr::OnStartSDK(const std::string& openId, bool useTapLogin) {
  Kit().Startup(useTapLogin, openId);
}

void TaptapAntiMgr::OnStop() {
  Log::Info("[Taptap防沉迷] OnStop.LeaveGame");
  Kit().LeaveGame();
}

void TaptapAntiMgr::OnResume() { Kit().EnterGame(); }

void TaptapAntiMgr::Clear() {
  // Reads and lowers the flag in one step, so a second call finds false and does not leave or log
  // out again.
  if (!std::exchange(isInit, false)) return;
  Log::Info("[Taptap防沉迷] Clear.LeaveGame");
  Kit().LeaveGame();
  Kit().Logout();
}

void TaptapAntiMgr::GoToLoginView(bool loginOut) {
  if (Service<PlatformHooks>().IsOnLoginPage()) return;
  Log::Info("[Taptap防沉迷] GoToLoginView");
  // The saved login goes before the page opens at the end, so that the page does not start from
  // it.
  SDKMgr::Instance().ClearLoginInfo();
  Kit().LeaveGame();
  if (loginOut) Kit().Logout();
  NetMgr::Instance().Clear();
  // `Existing` is used here and for the analytics so that leaving the game does not create either
  // of them.
  if (const Handle<NetworkUpdater> net = NetworkUpdater::Existing()) net->RoleData.reset();
  TaptapMgr::Instance().OnLoginOut();
  if (const Handle<AnalyticsMgr> analytics = AnalyticsMgr::Existing()) analytics->OnLoginOut();
  SDKMgr::Instance().ShowLoginView();
}

// Not from the main thread itself, which would wait for ever.
void TaptapAntiMgr::RunOnMainThread(const std::function<void()>& action) {
  std::promise<void> done;
  // Capturing by reference is sound because this method does not return, and so keeps `action` and
  // `done` alive, until the posted function has set the promise.
  m_mainThreadContext->Post([&] {
    action();
    done.set_value();
  });
  done.get_future().wait();
}

void TaptapAntiMgr::OnAntiAddictionException(const std::string& msg) {
  Log::Error("[Taptap防沉迷抛出异常] msg={}", msg);
}

void TaptapAntiMgr::OnAntiAddictionHandler(const AntiAddictionResult& result) {
  // A code that has no state object gives null, and the result is ignored.
  if (AAntiState* const state = AnitStateCache::GetState(result.code)) state->Execute(result.extras);
}

}  // namespace velmo
