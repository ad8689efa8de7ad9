#pragma once

#include <string>
#include <string_view>

namespace velmo {

// A costume file. Lists are joined by "|"; a key that the file lacks is empty.
struct ClothesJsonData {
  // Templates below "Prefabs/Element/".
  std::string elementList;
  std::string skirtList;
  std::string frontHair, backHair;
  std::string dressJoint;  // suffix of the skirt joint at which the root spring bone stops

  // Parallel lists: each accessory's template, its bone, the index of the spring bone on "cf_j_root" whose
  // colliders it shares (" " for none), and what it adds to that one's radius.
  std::string acsList, acsParentNameList, acsBoneTypeList, acsBoneRadiusList;

  // Below "Material/".
  std::string headMaterial, bodyMaterial;
  std::string eyeMaterial, eyeMaterial_R;  // the irises
  std::string OhitomiMaterial;             // the eyeballs
  std::string eyelineMaterial, eyelineLowMaterial;
  std::string mayugeMaterial;  // the eyebrows

  std::string magicDress;
  // Templates below "Prefabs/Bone/" and "Prefabs/Base/"; empty keeps that of the costume before.
  std::string bone, body;

  // Ignores keys that it does not know; throws unless the text is a JSON object and the others are strings.
  static ClothesJsonData Parse(std::string_view text);
  std::string ToText() const;
};

}  // namespace velmo
