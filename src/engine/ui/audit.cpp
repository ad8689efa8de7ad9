/*
 * Goes through the arranged widgets within an object and describes each layout fault as a line of
 * text that starts with the widget's path. Audit hands the widgets one by one to an Auditor, which
 * checks each by itself and then against the texts or targets it has already seen. Each pair is
 * therefore compared once, and texts are not compared with targets.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/label.h"
#include "engine/ui/probe.h"
#include "engine/ui/ui.h"

namespace velmo::probe {
namespace {

constexpr float kSmallestTarget = 72;
constexpr float kSmallestText = 26;
constexpr float kTolerance = 1;

class Auditor {
 public:
  void Check(Widget& widget) {
    if (auto* const label = dynamic_cast<Label*>(&widget)) CheckLabel(*label);
    // A Toggle is a Button, so it is checked here too.
    if (dynamic_cast<Button*>(&widget) || dynamic_cast<Slider*>(&widget) ||
        dynamic_cast<TextInput*>(&widget)) {
      CheckTarget(widget);
    }
  }

  std::vector<std::string> faults;

 private:
  struct Seen {
    const Widget* widget;
    Box box;
  };

  void CheckLabel(Label& label) {
    const std::string& text = label.PlainText();
    if (text.empty()) return;
    if (label.IsCut() && label.overflow == Label::Overflow::Shrink) Report(label, "cuts \"" + text + "\"");
    // With the tolerance, a size of 25 passes and 24.9 is reported.
    if (label.FittedSize() < kSmallestText - kTolerance)
      Report(label, "is too small to read: \"" + text + "\"");
    if (label.LacksGlyphs()) Report(label, "lacks a glyph of \"" + text + "\"");
    CheckBounds(label, label.TextBox());
    const Seen seen{&label, label.Where().Visible(label.TextBox())};
    for (const Seen& other : m_texts) CheckApart(seen, other);
    m_texts.push_back(seen);
  }

  void CheckTarget(const Widget& target) {
    const Box& box = target.Where().box;
    // The shorter side decides: 200 by 70 is reported, 200 by 71 is not.
    if (std::min(box.Size().x, box.Size().y) < kSmallestTarget - kTolerance)
      Report(target, "is too small to tap");
    CheckBounds(target, box);
    const Seen seen{&target, target.Where().Visible(box)};
    for (const Seen& other : m_targets) {
      // One that lies wholly on another is meant to.
      if (!other.box.Contains(seen.box.Inset(kTolerance))) CheckApart(seen, other);
    }
    m_targets.push_back(seen);
  }

  // Against the clip, except along a scroll view's flow; and against the nearest panel or button behind it.
  void CheckBounds(const Widget& widget, const Box& part) {
    const Box box = widget.Where().warp(part).Inset(kTolerance);
    Box clip = widget.Where().clip;
    const Handle<ScrollView> scrolled = widget.Object().GetAbove<ScrollView>();
    if (scrolled) {
      const Axis axis = AxisOf(scrolled->flow);
      // The clip takes the box's own extent along the flow, so that axis cannot fail: in a column
      // only the left and right edges are tested.
      clip.min[axis] = box.min[axis];
      clip.max[axis] = box.max[axis];
    }
    if (!clip.Contains(box)) Report(widget, "is clipped");

    const Handle<Sprite> behind = widget.Object().GetAbove<Sprite>();
    // Scrolled content moves past a sprite that lies outside the scroll view, so such a sprite is
    // no background to stay within.
    if (!behind || (scrolled && !behind->Object().IsWithin(scrolled->Object()))) return;
    const Box background = behind->Where().warp(behind->Where().box);
    // Only a part that lies partly on the background is reported; one wholly beside it passes.
    if (!background.Contains(box) && !background.Overlap(box).IsEmpty()) {
      Report(widget, "sticks out of " + behind->Object().name);
    }
  }

  void CheckApart(const Seen& a, const Seen& b) {
    // Widgets at different depths may cover each other.
    if (a.widget->Where().depth != b.widget->Where().depth) return;
    // The overlap loses the tolerance on every side, so one less than 2 wide or high is let pass.
    if (!a.box.Overlap(b.box).Inset(kTolerance).IsEmpty())
      Report(*a.widget, "overlaps " + b.widget->Object().Path());
  }

  void Report(const Widget& widget, const std::string& fault) {
    faults.push_back(widget.Object().Path() + " " + fault);
  }

  std::vector<Seen> m_texts;
  std::vector<Seen> m_targets;
};

}  // namespace

std::vector<std::string> Audit(const SceneObject& within) {
  // One auditor serves the whole walk, as it needs the earlier widgets to find overlaps.
  Auditor auditor;
  for (const Arrangement::Entry& entry : Ui().Arrange().Widgets()) {
    Widget& widget = *entry.widget;
    // What is scrolled out of sight counts too.
    const bool counts =
        widget.Where().IsShown() || (widget.Where().alpha > 0 && widget.Object().GetAbove<ScrollView>());
    if (counts && widget.Object().IsWithin(within)) auditor.Check(widget);
  }
  return auditor.faults;
}

}  // namespace velmo::probe
