/*
 * Finds widgets by path in the current arrangement and reports what a player could see, tap or
 * read there. Find returns an empty handle when nothing matches, while the other lookups call Fail
 * with a reason and rely on it not to return. Each query asks Ui() for the arrangement anew.
 */
#include "engine/ui/probe.h"

#include <charconv>

#include "engine/base/error.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"

namespace velmo::probe {
namespace {

// Compares before it strips each suffix, so a wanted name that itself ends in "(Clone)" still
// matches.
bool IsNamed(const SceneObject& object, std::string_view wanted) {
  constexpr std::string_view kClone = "(Clone)";
  std::string_view name = object.name;
  while (name != wanted && name.ends_with(kClone)) name.remove_suffix(kClone.size());
  return name == wanted;
}

// Takes the first step of the path and calls itself below each match for the rest. If the rest is
// missing there, `found` stays empty and the visit goes on to the next match, so "a/b" also finds
// a "b" that only the second "a" has.
Handle<SceneObject> FindBelow(const SceneObject& root, std::string_view path,
                              const Arrangement& arrangement) {
  const std::size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  const std::string_view name = step.substr(0, step.find('#'));
  const bool isNumbered = name.size() < step.size();
  int number = 0;
  if (isNumbered) std::from_chars(step.begin() + name.size() + 1, step.end(), number);

  Handle<SceneObject> found;
  root.Visit(Inactive::Skip, [&](SceneObject& object) {
    if (found || &object == &root || !IsNamed(object, name)) return;
    const Spot* const spot = arrangement.Find(object);
    // Hidden objects return before the countdown and so use up no number. For "Row#2" the first
    // visible match leaves 1 and is skipped, the second leaves 0 and is taken.
    if (!spot || spot->alpha <= 0 || (isNumbered && --number != 0)) return;
    found = slash == std::string_view::npos ? Handle(object)
                                            : FindBelow(object, path.substr(slash + 1), arrangement);
  });
  return found;
}

}  // namespace

Handle<SceneObject> Find(std::string_view path, Handle<SceneObject> first) {
  if (!Ui().Root()) return {};
  const Arrangement& arrangement = Ui().Arrange();
  const Handle<SceneObject> found = first ? FindBelow(*first, path, arrangement) : nullptr;
  return found ? found : FindBelow(Ui().Root()->Object(), path, arrangement);
}

SceneObject& Require(std::string_view path, Handle<SceneObject> first) {
  const Handle<SceneObject> found = Find(path, first);
  if (!found) Fail("no visible widget is \"{}\"", path);
  return *found;
}

bool IsShown(const SceneObject& object) {
  const Spot* const spot = Ui().Arrange().Find(object);
  return spot && spot->IsShown();
}

Vec2 TapPoint(const SceneObject& object) {
  const Spot* const spot = Ui().Arrange().Find(object);
  if (!spot || spot->alpha <= 0) Fail("{} is hidden", object.Path());
  const Vec2 center = spot->ToPixel(spot->box.Center());
  if (!spot->Covers(center)) Fail("{} is off screen", object.Path());
  const Handle<Control> taker = Ui().ControlAt(center);
  // A control inside the object or around it counts as reaching it, as when a label lies in a
  // button. So does finding no control at all.
  const bool reaches = !taker || taker->Object().IsWithin(object) || object.IsWithin(taker->Object());
  if (!reaches) Fail("{} is covered by {}", object.Path(), taker->Object().Path());
  return center;
}

std::string Text(const SceneObject& object) {
  for (const Handle<Widget>& widget : object.GetAllBelow<Widget>()) {
    if (auto* const label = dynamic_cast<Label*>(widget.Get())) return label->PlainText();
    if (auto* const input = dynamic_cast<TextInput*>(widget.Get())) return input->ShownText();
  }
  Fail("{} has no text", object.Path());
}

}  // namespace velmo::probe
