#pragma once

#include <string>
#include <string_view>

namespace velmo {

namespace GlobalDefine {

// A row of the label-string table, in the player's language.
const std::string& LanguageStr(int id);
// The path below "Sounds/" of one of a coach's voice lines.
std::string kKeyCv(int coachId, std::string_view soundClipName);

}  // namespace GlobalDefine

namespace ViewCommonElement {

// Fills the display texts of coaches, costumes, exercises and courses in the player's language.
void LanguageChangeConfig();

}  // namespace ViewCommonElement

}  // namespace velmo
