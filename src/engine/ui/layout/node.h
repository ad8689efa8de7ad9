#pragma once

#include "engine/ui/layout/placement.h"

namespace velmo {

class Widget;

// Where and how an object has ended up. Boxes are in units from the bottom left of the screen.
struct Spot {
  Box box;    // as laid out, before the warp
  Warp warp;  // the turns and scalings of the object and its ancestors
  Box clip;
  float alpha = 1;
  float pixelsPerUnit = 1;
  int depth = 0;

  // What can be seen of a part of the object.
  Box Visible(const Box& part) const { return warp(part).Overlap(clip); }
  bool IsShown() const { return alpha > 0 && !Visible(box).IsEmpty(); }
  bool Covers(Vec2 pixel) const {
    return IsShown() && clip.Contains(pixel / pixelsPerUnit) && box.Contains(FromPixel(pixel));
  }
  Vec2 FromPixel(Vec2 pixel) const { return warp.Undo(pixel / pixelsPerUnit); }
  Vec2 ToPixel(Vec2 point) const { return warp(point) * pixelsPerUnit; }
};

inline constexpr Placement kFillParent;

// An active object during one arrangement. Nodes lie in an array, each followed by its descendants.
struct Node {
  SceneObject* object = nullptr;
  const Placement* placement = &kFillParent;
  Widget* layout = nullptr;  // measures the content and places the children, if a widget does
  bool clipsChildren = false;
  int descendants = 0;
  Spot spot;

  const Anchoring& Along(Axis axis) const { return placement->along[axis]; }

  template <class Visitor>
  void ForChildren(Visitor&& visit) {
    for (Node* child = this + 1; child <= this + descendants; child += child->descendants + 1) visit(*child);
  }
  // Those that are not free.
  template <class Visitor>
  void ForContent(Visitor&& visit) {
    ForChildren([&](Node& child) {
      if (!child.placement->free) visit(child);
    });
  }

  // The length that the object asks for: its own, or else its content's. A height depends on the width.
  float Wanted(Axis axis, float width = 0);
  // The same with its margins, in a room that wide.
  float WantedRoom(Axis axis, float roomWidth);
  float WidthIn(float roomWidth);
  void PlaceIn(const Box& room);

  // What happens where no widget knows better: the children lie over each other, each by its anchors.
  float MeasureChildren(Axis axis, float width);
  void AnchorChildren(const Box& room);

  // Lays out all that is below an object whose own box is known.
  void ArrangeDescendants();
};

}  // namespace velmo
