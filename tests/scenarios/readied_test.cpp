#include "character/assembly/change_clothes_generate.h"
#include "character/assembly/character_manager.h"
#include "character/scenery/scenery.h"
#include "engine/render/graphics.h"
#include "scenarios/scenario.h"
#include "views/common/game_entry.h"

namespace velmo {
namespace {

struct ReadiedDrawing : Scenario {};

// While the title page waits for its tap it readies the page that the login shows next: the graphics check
// for a new player, the home page for one who has been through it. That page then shows the coach dressed
// there, and its first frame compiles no program, while the title page's looks stay as they were.
TEST_F(ReadiedDrawing, TheTitlePageReadiesThePageThatTheLoginShowsNext) {
  const struct {
    int hasAiGraph;
    const char* page;
  } cases[] = {{0, "AiGraphView"}, {1, "MainView"}};
  for (const auto& [hasAiGraph, page] : cases) {
    SCOPED_TRACE(page);
    Launch();
    PlayerUtility::SetInt(GlobalDefine::kKeyHasAiGraph, hasAiGraph);
    Until([this] { return Shown("AnyKeyBtn"); }, 30);
    const auto looks = [] { return std::tuple(Scenery::Scene(), Scenery::Shadow(), Scenery::PostEffect()); };
    const auto titleLooks = looks();
    Graphics& graphics = Service<Graphics>();
    graphics.DrawUnseen(true);
    RunFrames(3);
    CharacterManager& coach = *CharacterManager::instance();
    ASSERT_TRUE(coach.character);
    const Handle<SceneObject> readied = coach.character;
    const std::string costume = coach.ccg->clothesName;
    EXPECT_FALSE(coach.IsShown());
    EXPECT_EQ(looks(), titleLooks);

    const std::size_t programs = graphics.ProgramsCompiled();
    // As the login goes on.
    if (hasAiGraph == 0) {
      Open(page);
    } else {
      ViewCommonElement::GoHome();
      RunFrames();
    }
    EXPECT_EQ(Page(), page);
    EXPECT_EQ(graphics.ProgramsCompiled(), programs);
    EXPECT_EQ(coach.character, readied);
    EXPECT_EQ(coach.ccg->clothesName, costume);
    EXPECT_TRUE(coach.IsShown());
    graphics.DrawUnseen(false);
  }
}

}  // namespace
}  // namespace velmo
