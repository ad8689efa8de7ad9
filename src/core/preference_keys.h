#pragma once

#include <string>
#include <string_view>

// The keys of the preference store. Values are integers unless said otherwise; a lock is 1 while it is
// locked.
namespace velmo::GlobalDefine {

// Settings.
inline constexpr char kLanguageKey[] = "Language";      // 0 Chinese, 1 English
inline constexpr char kGraphicsPrefKey[] = "Graphics";  // 1: the post effect is on
inline constexpr char kScenePrefKey[] = "Scene";        // 1 gym and art scene, 2 show scene, else art scene
inline constexpr char kShadowPrefKey[] = "Shadow";
// What the game starts with while nothing is stored, until the graphics benchmark stores its choice.
inline constexpr int kSceneStartLevel = 1;
inline constexpr int kShadowStartLevel = 1;
inline constexpr char kCharacterPrefKey[] = "Character";  // 1: the coach's head follows the camera
inline constexpr char kCameraPrefKey[] = "Camera";        // 1: the camera follows the gyroscope
inline constexpr char kUIPrefKey[] = "UI";                // the colour theme
inline constexpr char kOutLineKey[] = "OutLine";
inline constexpr char kSubtitleKey[] = "Subtitle";
inline constexpr char kMusicVolumePrefKey[] = "MusicVolume";  // the three levels run from 0 to 3
inline constexpr char kSoundVolumePrefKey[] = "SoundVolume";
inline constexpr char kCvVolumePrefKey[] = "CvVolume";
inline constexpr char kMusicMutePrefKey[] = "MusicMute";
inline constexpr char kSoundMutePrefKey[] = "SoundMute";
inline constexpr char kCvMutePrefKey[] = "CvMute";
inline constexpr char kAutoCameraPreKey[] = "AutoCamera";
inline constexpr char kRecordTypePrefKey[] = "RecordType";  // the chart last chosen

// Progress.
inline constexpr char kKeyDiamond[] = "Diamond";
inline constexpr char kKeyGold[] = "Gold";
inline constexpr char kKeyAddDiamond[] = "AddDiamond ";  // stored with its blank
inline constexpr char kKeyCastDiamond[] = "CastDiamond";
inline constexpr char kKeyTaskFinishTotalNum[] = "TaskFinishTotalNum";
inline constexpr char kKeyWatchLoveAdTotalNumber[] = "WatchLoveAdTotalNumber";
inline constexpr char kKeyWatchTaskAdTotalNumber[] = "WatchTaskAdTotalNumber";
inline constexpr char kLotteyNumberPrefKey[] = "LotteyNumber";  // card draws
inline constexpr char kKeyThisTrainTime[] = "ThisTrainTime";    // seconds of the last workout
inline constexpr char kKeyFirstDay[] = "FirstDay";              // text: a day key
inline constexpr char ggkssj[] = "ggkssj";      // real seconds since launch when an advert began
inline constexpr char ggjlffsj[] = "ggjlffsj";  // the same, when its reward was granted

// What the player has seen or answered.
inline constexpr char kKeyXP[] = "XP";                  // the coach gender preferred; 0 until asked
inline constexpr char kKeyHasAiGraph[] = "HasAiGraph";  // the graphics benchmark has run
inline constexpr char kIsNoCorseTrain[] = "IsNoCorseTrain";
inline constexpr char kIsNoCorseNewTrain[] = "IsNoCorseNewTrain";
inline constexpr char kIsNoInterTrain[] = "IsNoInterTrain";
inline constexpr char kIsNoChat[] = "IsNoChat";
inline constexpr char kZhoubianPrefKey[] = "Zhoubian";  // the merchandise entry
inline constexpr char kAgreeKey[] = "PrivateAgree";     // the privacy terms
inline constexpr char kAgreePrefKey[] = "Agree";        // the title page's consent dialog
inline constexpr char kNoticeKey[] = "kNoticeKey";

// Choices, as row ids: the one in use and the one being browsed.
inline constexpr char kKeyFrontModeUsingCoachId[] = "FrontModeUsingCoachId";
inline constexpr char kKeyFrontModeSeeingCoachId[] = "FrontModeSeeingCoachId";
inline constexpr char kKeyTrainModeUsingCoachId[] = "TrainModeUsingCoachId";
inline constexpr char kKeyTrainModeSeeingCoachId[] = "TrainModeSeeingCoachId";
inline constexpr char kKeyNewTrainModeUsingCoachId[] = "NewTrainModeUsingCoachId";
inline constexpr char kKeyNewTrainModeSeeingCoachId[] = "NewTrainModeSeeingCoachId";
inline constexpr char kKeySelectCourseModeSeeingCourseId[] = "SelectCourseModeSeeingCourseId";
inline constexpr char kKeySelectCourseModeSeeingMaleCourseId[] = "KeySelectCourseModeSeeingMaleCourseId";
inline constexpr char kKeySelectCourseModeSeeingFeMaleCourseId[] = "KeySelectCourseModeSeeingFeMaleCourseId";

// The saved login.
inline constexpr char kKeyUserName[] = "UserName";      // text
inline constexpr char kKeyPassWord[] = "PassWord";      // text, only ever stored encrypted
inline constexpr char kKeyLoginState[] = "LoginState";  // the login type
inline constexpr char kFirst[] = "kFirst";              // flag: the first run's clean-up is done

// Texts last typed on the animation test page.
inline constexpr char kKeyLastAnimName[] = "LastAnimName";
inline constexpr char kKeyLastExpName[] = "LastExpName";
inline constexpr char kKeyLastCvName[] = "LastCvName";

// One for each row.
std::string kKeyCoachUsingClothesId(int coachId);
std::string kKeyCoachIsLocked(int coachId);
std::string kKeyCoachResumeNumber(int coachId);
std::string kKeyClothesIsLocked(int clothesId);
std::string kKeyClothesState(int clothesId);  // 1: the main description is worn, else its partner
std::string kKeyCourseIsLocked(int courseId);
std::string kKeyCourseFinishNumber(int courseId);
std::string kKeyNewCourseFinishNumber(int courseId);
std::string kUseDefaultOrMake(std::string_view body);  // 1: the player's own shape

// One for each day, "yyyyMMdd".
std::string kKeyDataTrainTime(std::string_view day);    // seconds
std::string kKeyDataTrainNumber(std::string_view day);  // repetitions that the motion sensor counted
std::string kKeyWatchAdNumber(std::string_view day);
std::string kKeyWatchTaskAdNumber(std::string_view day);
std::string kKeyTaskState(int taskId, std::string_view day);  // 0 open, 1 done, 2 rewarded
std::string kKeyTaskProgress(int taskId, std::string_view day);

}  // namespace velmo::GlobalDefine
