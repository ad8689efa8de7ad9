#pragma once

#include "engine/ui/widget.h"

namespace velmo {

// An object's place in its parent; without one, it fills the parent. The object's local position shifts it
// from there, and its rotation and scale act about its centre.
class Rect : public Widget {
 public:
  Placement place;
  float alpha = 1;  // of the object and all below it

  void SetLength(Axis axis, float units);
  void Describe(FieldList& fields) override;

 private:
  void Join(Node& node) override;
};

// A layer. What lies on a deeper panel is drawn later and takes the pointer first; within one depth, the
// hierarchy decides.
class Panel : public Widget {
 public:
  int depth = 0;
  bool clip = false;

  void Describe(FieldList& fields) override;

 private:
  void Join(Node& node) override;
};

}  // namespace velmo
