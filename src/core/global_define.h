#pragma once

#include <string_view>

#include "core/preference_keys.h"

namespace velmo::GlobalDefine {

// With it, coach mode dresses the coach from a costume's test file, and unlocked test costumes are listed.
inline constexpr bool testMode = true;

// What a coach's object is called tells which skeleton it stands on.
inline constexpr char kNew_DB_BaseName[] = "Base_Tpose(Clone)";
inline constexpr char kOld_DB_BaseName[] = "Sport_TPose(Clone)";

// Ends the name of a shape file that the player has made.
inline constexpr char kMakeSuffix[] = "_make";

// The word that follows a daily task's target.
constexpr std::string_view kTaskTypeUnit(int type) { return type == 3 ? "次" : type == 2 ? "分钟" : ""; }

}  // namespace velmo::GlobalDefine
