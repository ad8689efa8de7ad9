#include "data/config/clothes_json_data.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/json.h"

namespace velmo {

ClothesJsonData ClothesJsonData::Parse(std::string_view text) {
  const Json json = ParseJson(text);
  if (!json.is_object()) Fail("expected an object");

  ClothesJsonData data;
  const std::pair<const char*, std::string&> fields[] = {
{"elementList", data.elementList},
{"skirtList", data.skirtList},
{"frontHair", data.frontHair},
{"backHair", data.backHair},
{"dressJoint", data.dressJoint},
{"acsList", data.acsList},
{"acsParentNameList", data.acsParentNameList},
{"acsBoneTypeList", data.acsBoneTypeList},
{"acsBoneRadiusList", data.acsBoneRadiusList},
{"headMaterial", data.headMaterial},
{"eyeMaterial", data.eyeMaterial},
{"eyeMaterial_R", data.eyeMaterial_R},
{"OhitomiMaterial", data.OhitomiMaterial},
{"eyelineMaterial", data.eyelineMaterial},
{"eyelineLowMaterial", data.eyelineLowMaterial},
{"mayugeMaterial", data.mayugeMaterial},
{"bodyMaterial", data.bodyMaterial},
{"magicDress", data.magicDress},
{"bone", data.bone},
{"body", data.body},
  };
  for (const auto& [key, field] : fields) {
    const auto value = json.find(key);
    if (value != json.end() && !value->is_null()) value->get_to(field);
  }
  return data;
}

}  // namespace velmo
