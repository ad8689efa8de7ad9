#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/node.h"

namespace velmo {

class Painter;

// A component that takes part in the user interface, on an object below the UiRoot. One object may carry
// several, which are painted in the order in which they were added.
class Widget : public Component {
 public:
  // As of the last arrangement in which the widget was live.
  const Spot& Where() const { return m_spot; }

 protected:
  // Tells the object's node what this widget makes of it. Its alpha and depth are its parent's so far.
  virtual void Join(Node&) {}
  // These two are for a widget that has joined as the node's `layout`. Free children are not its concern.
  virtual float Measure(Node& node, Axis axis, float width) { return node.MeasureChildren(axis, width); }
  virtual void PlaceChildren(Node& node) { node.AnchorChildren(node.spot.box); }
  // Once every descendant of the node has its place.
  virtual void Arranged(Node&) {}

  virtual void Paint(Painter&) {}

 private:
  friend class Arrangement;
  friend struct Node;

  Spot m_spot;
};

// A widget with a colour of its own.
class Graphic : public Widget {
 public:
  Color color = kWhite;
};

}  // namespace velmo
