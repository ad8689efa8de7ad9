/*
 * Puts a short text on a card under the UI root and removes it when its time is over. The service
 * Shown remembers the latest note, which is how Show finds the earlier one to destroy.
 */
#include "online/platform/local/anti_addiction_note.h"

#include "core/resources_manager.h"
#include "engine/host/time.h"
#include "engine/scene/named.h"
#include "engine/service.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui.h"

namespace velmo {
namespace {

struct Shown {
  Handle<AntiAddictionNote> note;
};

}  // namespace

void AntiAddictionNote::Show(const std::string& text) {
  // Without a UI root there is nowhere to put a note, so the text is dropped.
  if (!Ui().Root()) return;
  if (const Handle<AntiAddictionNote> earlier = Service<Shown>().note) earlier->Object().Destroy();
  SceneObject& object = ResourcesManager::instance().InstantiateGameObject(
      "Prefabs/Platform/AntiAddictionNote", Ui().Root()->Object());
  object.Get<Tween>()->PlayForward();
  RequireNamed<Label>(object, "AntiAddictionNoteLabel").SetText(text);
  Service<Shown>().note = &object.Add<AntiAddictionNote>();
}

void AntiAddictionNote::OnUpdate() {
  m_elapsed += Time::RealDelta();
  if (m_elapsed >= kSeconds) Object().Destroy();
}

}  // namespace velmo
