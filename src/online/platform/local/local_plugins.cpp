/*
 * Provides local objects for two Java plugins, reached through Call with a method name and
 * arguments. The login plugin first has to be given a receiver through InitAndroid; from then on
 * it answers by sending JSON messages to that object. The analytics plugin sends nothing back and
 * writes its calls to the debug log. AddJavaClasses registers a factory for each under its Java
 * class name.
 */
#include <fmt/ranges.h>

#include "core/debuger.h"
#include "engine/base/log.h"
#include "engine/service.h"
#include "online/platform/local/local_account.h"
#include "online/platform/local/sign_in_window.h"
#include "online/platform/local/stand_ins.h"
#include "online/platform/mi_msg.h"
#include "online/platform/platform_settings.h"

namespace velmo {
namespace {

// Text stays as it is and a flag becomes "true" or "false". Anything else must be a map, or
// std::get throws.
std::string Describe(const JavaArg& arg) {
  if (const auto* text = std::get_if<std::string>(&arg)) return *text;
  if (const auto* flag = std::get_if<bool>(&arg)) return *flag ? "true" : "false";
  return fmt::format("{}", std::get<std::map<std::string, std::string>>(arg));
}

// The Xiaomi login plugin: it signs in through the local window with this data folder's Xiaomi account, and
// answers as the plugin does, with messages to the object that it was given.
class LocalXiaoMiPlugin : public JavaObject {
 public:
  void Call(std::string_view method, const std::vector<JavaArg>& args) override {
    // With another number of arguments the call is ignored and the earlier receiver stays.
    if (method == "InitAndroid" && args.size() == 2) {
      m_receiver = Describe(args[0]);
      m_method = Describe(args[1]);
    } else if (method == "MiSDKInit") {
      // Both messages go out during this one call, the end of initialization before the end of the
      // splash.
      Send(MiMsgType::INIT_SUCCEED, "小米SDK本地替身：初始化完成");
      Send(MiMsgType::SPLASH_END, "小米SDK本地替身：闪屏结束");
    } else if (method == "AlertUserAgreement") {
      Send(MiMsgType::AGREEMENT_OK, "小米SDK本地替身：用户协议已同意");
    } else if (method == "OnLogin") {
      SignInWindow::Open("XiaoMi", [this](bool confirmed) { Answer(confirmed); });
    } else if (method == "OnLoginOut") {
      Log::Info("小米SDK本地替身：已退出登录");
    }
  }

 private:
  void Answer(bool confirmed) {
    if (!confirmed) return Send(MiMsgType::LOGIN_CANCEL, "小米SDK本地替身：登录已取消");
    // The uid is the stored open id and stays the same from login to login, while the session is
    // made anew each time.
    Send(MiMsgType::LOGIN_SUCCESS, "小米SDK本地替身：登录成功",
         {{"uid", LocalAccount::OpenId("XiaoMi")}, {"session", LocalAccount::NewSecret()}});
  }

  void Send(MiMsgType state, const std::string& text, std::map<std::string, std::string> data = {}) {
    // Messages sent before InitAndroid has named a receiver are dropped.
    if (m_receiver.empty()) return;
    data["msg"] = text;
    AndroidBridge::SendMessage(m_receiver, m_method,
                               MiMsg{static_cast<int>(state), std::move(data)}.ToJson());
  }

  std::string m_receiver;
  std::string m_method;
};

// The analytics plugin: each call goes to the debug log, but the app key.
class LocalUMengPlugin : public JavaObject {
 public:
  void Call(std::string_view method, const std::vector<JavaArg>& args) override {
    std::vector<std::string> shown;
    for (const JavaArg& arg : args) {
      const std::string text = Describe(arg);
      // The comparison is made on the finished text, so the key is masked in whichever argument it
      // stands alone.
      shown.push_back(text == Service<PlatformSettings>().uMengAppKey ? "(app key)" : text);
    }
    Debuger::Log("[友盟本地替身] {0}({1})", method, fmt::join(shown, ", "));
  }
};

}  // namespace

void StandIns::AddJavaClasses(PlatformVendors& vendors) {
  // What is registered is a function, so the plugin is made when that runs, and each object made
  // starts without a receiver.
  vendors.javaClasses.emplace("com.dravenlok.xiaomisdk.MISDKMgr",
                              [] { return std::make_shared<LocalXiaoMiPlugin>(); });
  vendors.javaClasses.emplace("com.dravenlok.umengsdk.UMengMgr",
                              [] { return std::make_shared<LocalUMengPlugin>(); });
}

}  // namespace velmo
