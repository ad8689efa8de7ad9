/*
 * Flattens the active objects into a list with parents before their descendants, has the nodes
 * place their children, then hands the resulting spots to the widgets. These are sorted for
 * painting only afterwards, as the sort reads the depth in their spots.
 */
#include "engine/ui/layout/arrangement.h"

#include <algorithm>

#include "engine/ui/paint/painter.h"

namespace velmo {

void Arrangement::Clear() {
  m_nodes.clear();
  m_widgets.clear();
}

void Arrangement::Arrange(SceneObject& root, Vec2 screenPixels, float pixelsPerUnit) {
  Clear();
  const Box screen{Vec2(0), screenPixels / pixelsPerUnit};
  Gather(root, {.box = screen, .clip = screen, .pixelsPerUnit = pixelsPerUnit});
  m_nodes.front().ArrangeDescendants();
  for (const Entry& entry : m_widgets) entry.widget->m_spot = m_nodes[entry.node].spot;
  // The sort is not stable, so the order of gathering settles equal depths.
  std::ranges::sort(m_widgets, {},
                    [](const Entry& entry) { return std::pair(entry.widget->m_spot.depth, entry.order); });
}

void Arrangement::Gather(SceneObject& object, Spot inherited) {
  // An index rather than a reference, since the recursion below grows m_nodes and may move its
  // elements.
  const int index = std::ssize(m_nodes);
  m_nodes.push_back({.object = &object, .spot = inherited});
  for (const auto& component : object.Components()) {
    Widget* const widget = component->IsLive() ? dynamic_cast<Widget*>(component.get()) : nullptr;
    if (!widget) continue;
    widget->Join(m_nodes[index]);
    m_widgets.push_back({widget, index, static_cast<int>(m_widgets.size())});
  }
  for (const auto& child : object.Children()) {
    // Children start from the spot as it stands after the widgets have joined the node.
    if (child->ActiveSelf()) Gather(*child, m_nodes[index].spot);
  }
  m_nodes[index].descendants = std::ssize(m_nodes) - index - 1;
}

void Arrangement::Paint(Painter& painter) const {
  for (const Entry& entry : m_widgets) {
    if (!entry.widget->m_spot.IsShown()) continue;
    painter.MoveTo(entry.widget->m_spot);
    entry.widget->Guarded([&] { entry.widget->Paint(painter); });
  }
}

const Spot* Arrangement::Find(const SceneObject& object) const {
  const auto node = std::ranges::find(m_nodes, &object, &Node::object);
  return node == m_nodes.end() ? nullptr : &node->spot;
}

}  // namespace velmo
