#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/singleton.h"
#include "online/platform/anti_addiction_kit.h"

namespace velmo {

class MainThreadQueue;

// Adapts the anti-addiction kit: starts it for each player who logs in, tells it when the player comes and
// goes, and turns each of its results into one action of the game.
class TaptapAntiMgr : public Singleton<TaptapAntiMgr> {
 public:
  static constexpr bool useTimeLimit = true;
  static constexpr bool usePaymentLimit = false;
  static constexpr bool showSwitchAccount = true;

  bool isInit = false;

  // Once, from the TapTap login's start.
  void Init();
  void OnStartSDK(const std::string& openId, bool useTapLogin);
  void OnStop();
  void OnResume();
  // Only the first after `Init` reaches the kit.
  void Clear();
  // Back to the login page, unless the title page or a login page is showing.
  void GoToLoginView(bool loginOut);
  // Runs `action` on the main thread, and waits for it there.
  void RunOnMainThread(const std::function<void()>& action);

  void OnAntiAddictionException(const std::string& msg);
  void OnAntiAddictionHandler(const AntiAddictionResult& result);

 private:
  std::shared_ptr<MainThreadQueue> m_mainThreadContext;
};

}  // namespace velmo
