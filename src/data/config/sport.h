#pragma once

#include "data/config/row.h"

namespace velmo {

// An exercise.
struct ConfigDataSport : ConfigRow<ConfigDataSport> {
  // Values of `interacionType`.
  static constexpr int kScoredByTilt = 1;
  static constexpr int kScoredByAcceleration = 2;
  static constexpr int kScoredByTaps = 3;

  std::string name;  // in the player's language; hides the column of that name
  std::string ChineseName, EnglishName;
  std::string coachId;
  std::string sportPhoto;  // below "Texture/Sport/" and "Texture/Coach_<coach id>/"
  int sportType = 0;

  int numberOrTime = 0;
  int loopSport = 0;        // 1: every loop is a repetition; else a start state and an end state make one
  int targetValue = 0;      // repetitions or seconds
  std::string soundName;    // the voice line that names it, and the stem of its tips
  std::vector<int> tipKey;  // the counts at which a tip is spoken

  std::string keyText, EnglishKeyText;
  std::string tipText, EnglishTipText;
  std::string breathText, EnglishBreathText;
  std::string errorText, EnglishErrorText;

  std::string clipName;
  std::string idleClipName;                 // the animator's state, and the flag that keeps it going
  std::vector<CameraFloatData> cameraData;  // the first is the base pose

  // The motion-sensor mode.
  int isInteraction = 0;
  int interacionType = 0;
  int interactionTargetValue = 0;
  std::string interactionClipName;  // one repetition; also names the handler that scores it
  std::string interactionIdleClipName;
  std::string interactionText, EnglishInteractionText;

  // Spring bones.
  int enableSkirt = 0;
  float skirtForceY = 0;
  float skirtRadius = 0;
  std::vector<int> enableDBList;  // 1 or 0 for each, in hierarchy order
  int enableSkirMBC = 0, enableNeckMBC = 0, enableBackMBC = 0;

  // Each prop's bone, empty when it is not used, and its pose there.
  std::string phoneParent, leftDumbbellParent, rightDumbbellParent, chairParent, longStoolParent,
      roundStoolParent;
  PhoneData phoneData, leftDumbbellData, rightDumbbellData, chairData, longStoolData, roundStoolData;

  // In repetitions, and not in seconds.
  bool IsCounted() const { return numberOrTime == 1; }

  bool IsOrdered() const { return false; }
  void Parse(RowReader& reader);
  void ShowIn(bool english);
};

}  // namespace velmo
