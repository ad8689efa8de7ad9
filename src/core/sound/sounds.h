#pragma once

#include <string_view>

namespace velmo {

namespace GlobalDefine {

inline constexpr char kSoundRoot[] = "Sounds/";

inline constexpr char kFrontBgm[] = "FrontBgm";
inline constexpr char kSportMusic[] = "SportMusic";
inline constexpr char kInteractionBgm[] = "InteractionBgm";

inline constexpr char kButtonClick[] = "ButtonClick";
inline constexpr char kBuy[] = "Buy";
inline constexpr char kAward[] = "Award";
inline constexpr char kCount1[] = "Count1";
inline constexpr char kCount2[] = "Count2";
inline constexpr char kPopUp[] = "standard_pop_up_swoosh";
inline constexpr char kPopUpOut[] = "standard_pop_up_swoosh_out";

}  // namespace GlobalDefine

// The everyday pushes on the hub's sound channel. Names are paths below the sound root.
void PlayMusic(std::string_view name);
void PlaySound(std::string_view name);
// Cuts off the line being spoken, and drops those that wait.
void PlayCv(std::string_view path);
void PlayCvQueue(std::string_view path);
void StopCv();

}  // namespace velmo
