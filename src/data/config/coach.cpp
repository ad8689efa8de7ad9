/*
 * Fills a coach row from its table columns and switches its texts between the languages. The
 * columns shared with courses go through the Workout base, and the rest are read here. ShowIn
 * derives the shown texts from the stored pairs, so it can be repeated for each switch.
 */
#include "data/config/coach.h"

namespace velmo {

void ConfigDataCoach::Parse(RowReader& reader) {
  ParseWorkout(reader);
  reader.Read({
      {"englishName", englishName},
      {"courseChineseName", courseChineseName},
      {"courseEnglishName", courseEnglishName},
      {"styleChineseName", styleChineseName},
      {"styleEnglishName", styleEnglishName},
      {"bodyData", bodyData},
      {"roleId", roleId},
      {"sex", sex},
      {"defaultClothesId", defaultClothesId},
      {"clothesList", clothesList},
      {"standClipName", standClipName},
      {"isNewVersion", isNewVersion},
      {"isTest", isTest},
      {"locked", locked},
      {"getMode", getMode},
      {"price", price},
      {"resumeTotalNumber", resumeTotalNumber},
      {"resumeList", resumeChineseList},
      {"EnglishResumeList", resumeEnglishList},
  });
  // Gives the list a content before the first ShowIn; courseName and styleName have to wait for
  // that call.
  resumeList = resumeChineseList;
}

void ConfigDataCoach::ShowIn(bool english) {
  ShowWorkoutIn(english);
  courseName = english ? courseEnglishName : courseChineseName;
  styleName = english ? styleEnglishName : styleChineseName;
  // Without an English list the whole Chinese one is shown. The fallback is for the list as a
  // whole, not for single empty texts in it.
  resumeList = english && !resumeEnglishList.empty() ? resumeEnglishList : resumeChineseList;
}

}  // namespace velmo
