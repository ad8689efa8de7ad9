#pragma once

#include <functional>
#include <string>

namespace velmo {

// What the anti-addiction kit tells with a result.
struct MsgExtraParams {
  std::string description;
};

struct AntiAddictionResult {
  int code = 0;
  MsgExtraParams extras;
};

// What the game asks of the anti-addiction kit, which runs the real-name check and minors' time limits with
// windows of its own. Its answers come on the main thread.
class AntiAddictionKit {
 public:
  virtual ~AntiAddictionKit() = default;

  virtual void Init(const std::string& gameIdentifier, bool useTimeLimit, bool usePaymentLimit,
                    bool showSwitchAccount, std::function<void(const AntiAddictionResult&)> onResult,
                    std::function<void(const std::string&)> onException) = 0;
  // For the player who has just logged in.
  virtual void Startup(bool useTapLogin, const std::string& openId) = 0;
  virtual void EnterGame() = 0;
  virtual void LeaveGame() = 0;
  virtual void Logout() = 0;
};

}  // namespace velmo
