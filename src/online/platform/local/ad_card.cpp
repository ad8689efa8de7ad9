/*
 * Counts real time on a card and tells its listener when the time is up and when the player closes
 * it. Open places the card under the UI root, OnUpdate advances it, and Close answers with whether
 * it ran to the end.
 */
#include "online/platform/local/ad_card.h"

#include <cmath>
#include <utility>

#include "core/resources_manager.h"
#include "core/sound/sounds.h"
#include "core/text/localization_mgr.h"
#include "engine/host/time.h"
#include "engine/scene/named.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui.h"

namespace velmo {

AdCard& AdCard::Open(Listener listener) {
  SceneObject& object =
      ResourcesManager::instance().InstantiateGameObject("Prefabs/Platform/AdCard", Ui().Root()->Object());
  object.Get<Tween>()->PlayForward();
  AdCard& card = object.Add<AdCard>();
  card.m_listener = std::move(listener);
  RequireNamed<Control>(object, "AdCloseBtn").onClick = [&card] {
    PlaySound(GlobalDefine::kButtonClick);
    card.Close();
  };
  card.ShowTimeLeft();
  return card;
}

void AdCard::OnUpdate() {
  if (m_ranToEnd) return;
  m_elapsed += Time::RealDelta();
  if (m_elapsed >= kSeconds) {
    // The flag is set first, so the listener is told once and the label below switches to its
    // final text.
    m_ranToEnd = true;
    if (m_listener.ranToEnd) m_listener.ranToEnd();
  }
  ShowTimeLeft();
}

void AdCard::ShowTimeLeft() {
  RequireNamed<ProgressBar>(Object(), "Progress").SetValue(m_elapsed / kSeconds);
  // Rounding up keeps the count at 1 until the end: 1.2 seconds in, 3.8 are left and it shows 4.
  const int left = static_cast<int>(std::ceil(kSeconds - std::min(m_elapsed, kSeconds)));
  RequireNamed<Label>(Object(), "CountLabel")
      .SetText(m_ranToEnd ? Localized("Platform.AdDone") : Localized("Platform.AdCount", left));
}

void AdCard::Close() {
  // Dismiss empties the listener, so the callback has to be taken out before it.
  const auto closed = std::exchange(m_listener.closed, nullptr);
  Dismiss();
  if (closed) closed(m_ranToEnd);
}

void AdCard::Dismiss() {
  m_listener = {};
  Object().Destroy();
}

}  // namespace velmo
