/*
 * Chooses texts by the language setting, in two ways. LanguageStr reads the setting at each call.
 * The display texts of the other tables are filled in advance by LanguageChangeConfig, which must
 * therefore run again after the setting changes.
 */
#include "data/config/texts.h"

#include <fmt/core.h>

#include "core/player_utility.h"
#include "data/config/clothes.h"
#include "data/config/coach.h"
#include "data/config/course.h"
#include "data/config/small_tables.h"
#include "data/config/sport.h"

namespace velmo {
namespace {

constexpr int kChinese = 0;
constexpr int kEnglish = 1;

int Language() { return PlayerUtility::GetInt(GlobalDefine::kLanguageKey, kChinese); }

template <class Row>
void ShowTableIn(bool english) {
  for (const Row& row : Row::id_Dic()) Row::Edit(row.id).ShowIn(english);
}

}  // namespace

const std::string& GlobalDefine::LanguageStr(int id) {
  const ConfigDataLabelString& label = ConfigDataLabelString::Get(id);
  return Language() == kEnglish ? label.EnglishStr : label.ChineseStr;
}

// The folder comes from the coach's roleId and not from coachId: with a roleId of 2, "hi" gives
// "CoachRole2/hi".
std::string GlobalDefine::kKeyCv(int coachId, std::string_view soundClipName) {
  return fmt::format("CoachRole{}/{}", ConfigDataCoach::Get(coachId).roleId, soundClipName);
}

void ViewCommonElement::LanguageChangeConfig() {
  const int language = Language();
  // An unknown setting leaves the display texts as they are, whereas LanguageStr then falls back
  // on Chinese.
  if (language != kChinese && language != kEnglish) return;
  ShowTableIn<ConfigDataClothes>(language == kEnglish);
  ShowTableIn<ConfigDataCoach>(language == kEnglish);
  ShowTableIn<ConfigDataCourse>(language == kEnglish);
  ShowTableIn<ConfigDataSport>(language == kEnglish);
}

}  // namespace velmo
