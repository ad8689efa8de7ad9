#pragma once

#include "core/scene_singleton.h"
#include "engine/scene/fields.h"

namespace velmo {

// Developers' switches. A scene without one has them all off.
class DebugManager : public SceneSingleton<DebugManager> {
 public:
  bool NotificationWarning = false;  // of replaced listeners, and of events that nobody hears

  void Describe(FieldList& fields) override { fields.Add("NotificationWarning", NotificationWarning); }
};

}  // namespace velmo
