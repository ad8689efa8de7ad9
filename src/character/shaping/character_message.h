#pragma once

#include "character/shaping/modify_base.h"

namespace velmo {

// Keeps a coach's shape in a file of the data folder. It sits on the skeleton's root.
class CharacterMessage : public Component {
 public:
  struct JsonData {
    // What an empty file reads as.
    JsonData();

    ShapeValues bodyData{BodyParameters()};
    ShapeValues headData{FaceParameters()};
  };

  // The assembly sets these three at every build.
  std::string characterName;  // a coach's `bodyData`, with "_make" for the shape that the player has made
  Handle<ModifyBody> modifyBodyInstance;
  Handle<ModifyHead> modifyHeadInstance;

  JsonData jsondata;  // as last read or saved

  std::string ReadJsonPath() const;
  // From the file into the components. Until the player has saved a shape, theirs is the coach's own. Without
  // a file it warns, on a broken one it fails, and either way nothing changes.
  void ReadJson();
  // From the components into the file; fails when that cannot be written.
  void SaveJson();
  void MakeSaveJson() { SaveJson(); }

  void DataToInstant();
  void InstantToData();
};

}  // namespace velmo
