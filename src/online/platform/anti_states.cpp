/*
 * Gives the anti-addiction kit's result codes an object each that acts on them: it lets the player
 * into the game, goes back to the login, shows a dialog or quits. GetState makes a state when its
 * code first comes up and returns the same one from then on, so a state should keep nothing from
 * one Execute to the next.
 */
#include "online/platform/anti_states.h"

#include <map>
#include <memory>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/service.h"
#include "online/platform/platform_hooks.h"
#include "online/platform/platform_vendors.h"
#include "online/platform/taptap_anti_mgr.h"

namespace velmo {
namespace {

constexpr char kExitGame[] = "ExitGame";

template <class State>
std::unique_ptr<AAntiState> Make() {
  return std::make_unique<State>();
}

// A code gets a state only through an entry here. The three real-name states at the end, which
// just log, have none.
const std::map<int, std::unique_ptr<AAntiState> (*)()> kStateByCode = {
    {500, Make<AntiEnterSucceed>}, {1000, Make<AntiSwitchAccount>},    {1001, Make<AntiChangeUseType>},
    {1030, Make<AntiTimeLimit>},   {1095, Make<AntiSDKWindowDismiss>}, {9002, Make<AntiSDKWindowShow>},
};

// Kept as a service; being in the unnamed namespace, the type can be reached only from this file,
// through GetState.
struct Cache {
  std::map<int, std::unique_ptr<AAntiState>> byCode;
};

}  // namespace

void AntiEnterSucceed::Execute(const MsgExtraParams& msg) {
  Log::Warning("防沉迷登录成功：msg={}", msg.description);
  // The kit hears of the entry before the game's own hook runs.
  Vendors().antiAddictionKit->EnterGame();
  Service<PlatformHooks>().EnterGame();
}

void AntiSwitchAccount::Execute(const MsgExtraParams& msg) {
  Log::Warning("防沉迷 退出账号：msg={}", msg.description);
  TaptapAntiMgr::Instance().GoToLoginView(false);
}

void AntiChangeUseType::Execute(const MsgExtraParams& /*msg*/) {
  Log::Warning("点击切换账号按钮（v1.0.2 新增）");
  TaptapAntiMgr::Instance().GoToLoginView(true);
}

// Opened in the place of the page: a player who may not play now has nothing to return to.
void AntiTimeLimit::Execute(const MsgExtraParams& msg) {
  Log::Warning("未成年玩家当前无法进行游戏：msg={}", msg.description);
  // Both buttons carry the exit action, so neither choice leads back into the game.
  Service<PlatformHooks>().ShowDialog({.title = "实名认证",
                                       .content = "未成年玩家当前时间段无法进行游戏",
                                       .confirmLabel = "下次再来",
                                       .cancelLabel = "退出游戏",
                                       .confirmAction = kExitGame,
                                       .cancelAction = kExitGame,
                                       .alone = true});
}

// Over the page, which the player may go back to.
void AntiSDKWindowDismiss::Execute(const MsgExtraParams& msg) {
  Log::Warning("未成年允许游戏弹窗：msg={}", msg.description);
  // Only the confirm button carries the exit action here.
  Service<PlatformHooks>().ShowDialog({.title = "实名认证提示",
                                       .content = "当前用户属于受限玩家",
                                       .confirmLabel = "退出游戏",
                                       .cancelLabel = "继续游戏",
                                       .confirmAction = kExitGame,
                                       .cancelAction = "",
                                       .alone = false});
}

void AntiSDKWindowShow::Execute(const MsgExtraParams& /*msg*/) {
  Log::Warning("实名过程中点击了关闭实名窗!!");
  // Quits without asking, unlike the two dialogs above.
  Engine::Current().Quit();
}

void AntiOpenRealNameView::Execute(const MsgExtraParams& msg) {
  Log::Warning("防沉迷 打开实名窗口：msg={}", msg.description);
}

void AntiRealNameFail::Execute(const MsgExtraParams& msg) {
  Log::Warning("防沉迷 实名失败：msg={}", msg.description);
}

void AntiRealNameSucceed::Execute(const MsgExtraParams& msg) {
  Log::Warning("防沉迷 实名成功：msg={}", msg.description);
}

// The cache owns the state, so the caller must not delete it. Null means a code without an entry,
// and has to be checked for.
AAntiState* AnitStateCache::GetState(int code) {
  // The index adds an empty slot for a new code, and the reference lets the new state go straight
  // into it. Code 500 is made once and then found here; code 42 leaves its slot empty and is
  // looked up in the table again each time.
  std::unique_ptr<AAntiState>& cached = Service<Cache>().byCode[code];
  if (!cached) {
    const auto maker = kStateByCode.find(code);
    if (maker == kStateByCode.end()) return nullptr;
    cached = maker->second();
  }
  return cached.get();
}

}  // namespace velmo
