#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace velmo {

// The active objects below a root, laid out. Arranging is plain arithmetic over buffers that are kept, so it
// is simply done whenever the result is needed and nothing ever has to be marked as changed.
class Arrangement {
 public:
  struct Entry {
    Widget* widget;
    int node;
    int order;
  };

  void Clear();
  void Arrange(SceneObject& root, Vec2 screenPixels, float pixelsPerUnit);
  void Paint(Painter& painter) const;

  // What these give holds until an object is destroyed. The live widgets are listed from back to front.
  std::span<const Entry> Widgets() const { return m_widgets; }
  const Spot* Find(const SceneObject& object) const;

 private:
  void Gather(SceneObject& object, Spot inherited);

  std::vector<Node> m_nodes;
  std::vector<Entry> m_widgets;
};

}  // namespace velmo
