#include "character/assembly/character_manager.h"
#include "core/preference_keys.h"
#include "engine/base/file.h"
#include "scenarios/scenario.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Damaged files in the data folder: each is named once, and what it held is had again where that can be.
using Recovery = Scenario;

TEST_F(Recovery, ADamagedPreferenceFileIsSetAsideAndTheServerGivesBackWhatItHeld) {
  LaunchToHome({"--channel", "account"});
  PlayerUtility::SetInt(GlobalDefine::kKeyGold, 321);
  host.Post(PauseEvent{true});
  host.Post(PauseEvent{false});  // coming back uploads the archive
  Wait(1);
  Quit();

  ReplaceFile(folder / "data/preferences.db", "not a database at all");
  LaunchToHome({"--channel", "account"});
  EXPECT_EQ(PlayerUtility::GetInt(GlobalDefine::kKeyGold), 321);
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("preferences.db.unreadable-1")));
}

TEST_F(Recovery, ADamagedShapeOfThePlayersOwnIsNamedAndTheCoachStillStands) {
  ReplaceFile(folder / "data/LinYue_make.json", R"({"bodyData": {"Height": )");
  Launch();
  PlayerUtility::SetInt(GlobalDefine::kUseDefaultOrMake("LinYue"), 1);
  PlayerUtility::SetInt(GlobalDefine::kKeyHasAiGraph, 1);  // so that the title page dresses the home coach
  Wait(2);
  Open("MainView");
  Wait(1);
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("LinYue_make.json: [json.exception.parse_error")));
  EXPECT_TRUE(CharacterManager::instance()->character->IsActive());
}

}  // namespace
}  // namespace velmo
