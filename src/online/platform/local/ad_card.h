#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace velmo {

// The local stand-in for a rewarded video: a card over every page that runs for five seconds of real time.
class AdCard : public Component {
 public:
  static constexpr float kSeconds = 5;

  struct Listener {
    std::function<void()> ranToEnd;
    // With whether it had run to the end.
    std::function<void(bool ranToEnd)> closed;
  };

  static AdCard& Open(Listener listener);
  // Without a word to the listener.
  void Dismiss();

 private:
  void OnUpdate() override;
  void ShowTimeLeft();
  void Close();

  Listener m_listener;
  float m_elapsed = 0;
  bool m_ranToEnd = false;
};

}  // namespace velmo
