/*
 * Stands in for the anti-addiction kit by answering each start with the result code from the
 * settings. Init only stores the callbacks. Startup posts a task to the main thread's queue, which
 * shows a note on screen and then passes the code, with a description, to the result callback.
 * Entering, leaving and logging out are only logged.
 */
#include "core/text/localization_mgr.h"
#include "engine/base/log.h"
#include "engine/host/main_thread_queue.h"
#include "engine/service.h"
#include "online/platform/local/anti_addiction_note.h"
#include "online/platform/local/stand_ins.h"
#include "online/platform/platform_settings.h"

namespace velmo {
namespace {

// This text travels in the result's extras, apart from the localized one that Note makes for the
// screen. A code without its own case still gets a text with its number.
std::string Describe(int code) {
  switch (code) {
    case 500:
      return "本地防沉迷替身：已实名的成年玩家，可以游戏";
    case 1030:
      return "本地防沉迷替身：未成年玩家当前时段不可游戏";
    case 1095:
      return "本地防沉迷替身：未成年玩家，可以游戏";
    default:
      return "本地防沉迷替身：结果 " + std::to_string(code);
  }
}

// What the player is told on screen.
std::string Note(int code) {
  // For 1030 the key is "Platform.AntiNote.1030". If no text has that key, the general "Other"
  // text is filled with the code, and either one is then set into the "Platform.AntiNote"
  // sentence.
  const std::string key = "Platform.AntiNote." + std::to_string(code);
  const std::optional<std::string> verdict = LocalizationMgr::Instance().GetString(key);
  return Localized("Platform.AntiNote", verdict ? *verdict : Localized("Platform.AntiNote.Other", code));
}

// Answers every start with the code of the setting, on the next frame, as the kit answers after its window.
class LocalAntiAddictionKit : public AntiAddictionKit {
 public:
  void Init(const std::string& /*gameIdentifier*/, bool useTimeLimit, bool usePaymentLimit,
            bool showSwitchAccount, std::function<void(const AntiAddictionResult&)> onResult,
            std::function<void(const std::string&)> onException) override {
    Log::Info("防沉迷本地替身：时长限制 {}，付费限制 {}，切换账号 {}；不联系任何服务器", useTimeLimit,
              usePaymentLimit, showSwitchAccount);
    m_onResult = std::move(onResult);
    m_onException = std::move(onException);
  }

  void Startup(bool useTapLogin, const std::string& /*openId*/) override {
    // The code is read now, so a later change of the setting does not affect this answer.
    const int code = Service<PlatformSettings>().antiAddictionCode;
    Log::Info("防沉迷本地替身：开始检查（TapTap 登录：{}），结果 {}", useTapLogin, code);
    // The task carries its own copies of the callback and code, so it does not need the kit to be
    // alive when it runs.
    MainThreadQueue::Current()->Post([onResult = m_onResult, code] {
      AntiAddictionNote::Show(Note(code));
      if (onResult) onResult({.code = code, .extras = {Describe(code)}});
    });
  }

  void EnterGame() override { Log::Info("防沉迷本地替身：进入游戏"); }
  void LeaveGame() override { Log::Info("防沉迷本地替身：离开游戏"); }
  void Logout() override { Log::Info("防沉迷本地替身：退出登录"); }

 private:
  std::function<void(const AntiAddictionResult&)> m_onResult;
  std::function<void(const std::string&)> m_onException;
};

}  // namespace

std::shared_ptr<AntiAddictionKit> StandIns::MakeAntiAddictionKit() {
  return std::make_shared<LocalAntiAddictionKit>();
}

}  // namespace velmo
