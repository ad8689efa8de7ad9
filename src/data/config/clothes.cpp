/*
 * Fills a costume row from its table columns and picks the name to show. Parse stores both
 * languages, and ShowIn copies one of them into `name`, which stays empty until then. ShowIn can
 * be called again whenever the language changes, since it leaves both sources untouched.
 */
#include "data/config/clothes.h"

namespace velmo {

// ConfigRow::Add calls this after ParseBase, which has already read id, type, order and the base's
// own `name`. The strings are the column names in the table and need not match the fields:
// "sponsor" fills `sponsort`.
void ConfigDataClothes::Parse(RowReader& reader) {
  reader.Read({
      {"chineseName", chineseName},
      {"englishName", englishName},
      {"coachId", coachId},
      {"coachPhoto", coachPhoto},
      {"clothesPhoto", clothesPhoto},
      {"clothData", clothData},
      {"clothNoDressData", clothNoDressData},
      {"clothDataTest", clothDataTest},
      {"IsTest", IsTest},
      {"locked", locked},
      {"getMode", getMode},
      {"startLevel", startLevel},
      {"price", price},
      {"sponsor", sponsort},
      {"standClip", standClip},
      {"headClip", headClip},
      {"faceClip", faceClip},
      {"bustClip", bustClip},
      {"abdomenClip", abdomenClip},
      {"crotchClip", crotchClip},
      {"leftArmClip", leftArmClip},
      {"rightArmClip", rightArmClip},
      {"legClip", legClip},
  });
}

void ConfigDataClothes::ShowIn(bool english) { name = english ? englishName : chineseName; }

}  // namespace velmo
