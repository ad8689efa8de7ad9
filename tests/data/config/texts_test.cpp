/*
 * Switches the stored language and checks that table rows and labels follow it. The rows are
 * rewritten in place, so the order of the switches matters: the unknown language is tried after
 * English and must find the English texts still there.
 */
#include "data/config/texts.h"

#include "core/player_utility.h"
#include "data/config/clothes.h"
#include "data/config/coach.h"
#include "data/config/config_manager.h"
#include "data/config/course.h"
#include "data/config/sport.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using TableTexts = EngineTest;

std::vector<std::string> SwitchTo(int language) {
  // The language must be stored before LanguageChangeConfig runs, as the call is not told which
  // one to use.
  PlayerUtility::SetInt(GlobalDefine::kLanguageKey, language);
  ViewCommonElement::LanguageChangeConfig();
  return {ConfigDataCoach::Get(1).name, ConfigDataCoach::Get(1).level, ConfigDataClothes::Get(20).name,
          ConfigDataCourse::Get(2).tag, ConfigDataSport::Get(8).name,  GlobalDefine::LanguageStr(20)};
}

TEST_F(TableTexts, FollowTheLanguage) {
  ConfigManager::instance().Init();

  EXPECT_THAT(SwitchTo(0), ElementsAre("林悦", "入门", "樱花", "腰腹", "深蹲", "取消"));
  EXPECT_THAT(SwitchTo(1), ElementsAre("林悦", "Beginner", "Cherry Blossom", "Abs", "Squat", "Cancel"));
  // An unknown language leaves the rows alone, and reads labels in Chinese.
  EXPECT_THAT(SwitchTo(2), ElementsAre("林悦", "Beginner", "Cherry Blossom", "Abs", "Squat", "取消"));
}

}  // namespace
}  // namespace velmo
