#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace velmo {

// The local stand-in for a platform's sign-in window, over every page. It answers whether the player signed
// in.
class SignInWindow : public Component {
 public:
  // `platform` is "TapTap" or "XiaoMi". A window still open answers false and closes.
  static void Open(const std::string& platform, std::function<void(bool confirmed)> answer);

 private:
  void Close(bool confirmed);

  std::function<void(bool)> m_answer;
};

}  // namespace velmo
