// Where the coach's subtitles stand on the pages where she speaks.

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "scenarios/scenario.h"

namespace velmo {
namespace {

using testing::IsEmpty;

// Measures the subtitle against the widgets of the page under it. A test calls Covered while a
// line is showing and AwaitSilence between lines; without the latter, Covered could measure a line
// begun on the page before.
struct Subtitles : Scenario {
  // Waits for the coach's next line, and names the texts, buttons and panels of the current page that its
  // subtitle lies on.
  std::vector<std::string> Covered() {
    // Fails if no line comes within five seconds, so a page where the coach stays silent cannot
    // pass as uncovered.
    Until([&] { return Shown("SubtitleLabel"); }, 5);
    RunFrames();
    const Box subtitle = Widget("SubtitleLabel").Get<Label>()->Where().box;
    const Handle<SceneObject> page = CurrentPage();
    std::vector<std::string> covered;
    for (const Arrangement::Entry& entry : Ui().Arrange().Widgets()) {
      const Spot& spot = entry.widget->Where();
      // Leaves out hidden widgets and those outside the page, such as what other layers show.
      if (!spot.IsShown() || !entry.widget->Object().IsWithin(*page)) continue;
      std::optional<Box> part;
      // A label counts only where its text is, so a subtitle may lie on the empty part of a wide
      // label. Buttons and sprites count with their whole box.
      if (auto* const label = dynamic_cast<Label*>(entry.widget); label && !label->PlainText().empty())
        part = label->TextBox();
      if (dynamic_cast<Button*>(entry.widget) || dynamic_cast<Sprite*>(entry.widget)) part = spot.box;
      // Only the part that can be seen counts, and the inset forgives edges that barely touch: an
      // overlap one unit high shrinks to nothing.
      if (!part || spot.Visible(*part).Overlap(subtitle).Inset(1).IsEmpty()) continue;
      const std::string path = entry.widget->Object().Path();
      // One object may carry several widgets, a button and its sprite for instance, and is named
      // once.
      if (std::ranges::find(covered, path) == covered.end()) covered.push_back(path);
    }
    return covered;
  }

  // Until the line has gone, so that the next one is the page's own.
  void AwaitSilence() {
    Until([&] { return !Shown("SubtitleLabel"); }, 10);
  }
};

TEST_F(Subtitles, TheCoachsLinesCoverNothingOnAnyPageWhereSheSpeaks) {
  for (const char* const size : {"1280x720", "2400x1080"}) {
    for (const char* const language : {"zh", "en"}) {
      SCOPED_TRACE(fmt::format("{} at {}", language, size));
      LaunchToHome({"--language", language, "--size", size});
      // Needed on every round: with subtitles off, Covered would wait in vain.
      PlayerUtility::SetInt("Subtitle", 1);

      Tap("NewTrainBtn");
      EXPECT_THAT(Covered(), IsEmpty()) << "the greeting on the coach choice";
      Tap("StartTrainBtn");
      // No silence is awaited before this, since the line begun on the page before is the one to
      // measure here.
      EXPECT_THAT(Covered(), IsEmpty()) << "the greeting, heard on into the course choice";
      Tap("HomeBtn");
      AwaitSilence();
      Tap("TrainBtn");
      EXPECT_THAT(Covered(), IsEmpty()) << "the greeting on the preparation page";
      AwaitSilence();
      Tap("StartTrainBtn");
      EXPECT_THAT(Covered(), IsEmpty()) << "the workout's first words";
      Wait(17);
      EXPECT_THAT(Covered(), IsEmpty()) << "counting";

      // Opens the workout afresh with arguments of its own instead of sitting through the one
      // under way; its result must come within 120 seconds.
      Open("StartTrainView", std::vector{300, 2, 2});
      Until("ResultView", 120);
      EXPECT_THAT(Covered(), IsEmpty()) << "the last words on the result";
      AwaitSilence();

      Open("InteractionExpressView", std::vector{8, 0, 0, 4});
      EXPECT_THAT(Covered(), IsEmpty()) << "the motion exercise's explanation";
      AwaitSilence();
      Tap("StartTrainBtn");
      EXPECT_THAT(Covered(), IsEmpty()) << "the motion exercise";
    }
  }
}

}  // namespace
}  // namespace velmo
