#pragma once

#include "data/config/row.h"

namespace velmo {

// A costume.
struct ConfigDataClothes : ConfigRow<ConfigDataClothes> {
  // Values of `getMode`.
  static constexpr int kGetByDiamonds = 0;
  static constexpr int kGetByActivity = 1;

  std::string name;  // in the player's language; hides the column of that name
  std::string chineseName, englishName;
  std::string coachId;
  std::string coachPhoto, clothesPhoto;  // below "Texture/Coach_<coach id>/"

  // Costume files.
  std::string clothData;
  std::string clothNoDressData;  // empty when there is no outer layer to take off
  std::string clothDataTest;

  int IsTest = 0;  // 1: sponsored, and listed only once unlocked
  int locked = 0;  // for a new player
  int getMode = 0;
  int startLevel = 0;  // stars, 1 to 3
  int price = 0;       // diamonds
  std::string sponsort;

  std::string standClip;
  // The reactions to a touch.
  std::string headClip, faceClip, bustClip, abdomenClip, crotchClip, leftArmClip, rightArmClip, legClip;

  void Parse(RowReader& reader);
  void ShowIn(bool english);
};

}  // namespace velmo
