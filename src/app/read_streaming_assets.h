#pragma once

#include "engine/scene/component.h"

namespace velmo {

// Copies the packaged costume and shape files into the data folder, a few a frame, at every start. It ends by
// pushing LoadStreamFinish.
class ReadStreamingAssets : public Component {
 public:
  // Hears, after each file, the share of the list that came before it.
  std::function<void(float)> onProgress;

  bool Finished() const { return m_finished; }

 private:
  void OnCreate() override { StartRoutine(CopyAll()); }
  Routine CopyAll();

  bool m_finished = false;
};

}  // namespace velmo
