/*
 * Converts a costume description between JSON text and its struct. One table pairs each key with
 * its field, and both Parse and ToText walk it, so what one writes the other reads back.
 */
#include "data/config/clothes_json_data.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/json.h"

namespace velmo {
namespace {

// A new field needs an entry here; without one it is neither read nor written. The member pointers
// let one loop reach every field, which works only while all of them are strings.
constexpr std::pair<const char*, std::string ClothesJsonData::*> kFields[] = {
    {"elementList", &ClothesJsonData::elementList},
    {"skirtList", &ClothesJsonData::skirtList},
    {"frontHair", &ClothesJsonData::frontHair},
    {"backHair", &ClothesJsonData::backHair},
    {"dressJoint", &ClothesJsonData::dressJoint},
    {"acsList", &ClothesJsonData::acsList},
    {"acsParentNameList", &ClothesJsonData::acsParentNameList},
    {"acsBoneTypeList", &ClothesJsonData::acsBoneTypeList},
    {"acsBoneRadiusList", &ClothesJsonData::acsBoneRadiusList},
    {"headMaterial", &ClothesJsonData::headMaterial},
    {"eyeMaterial", &ClothesJsonData::eyeMaterial},
    {"eyeMaterial_R", &ClothesJsonData::eyeMaterial_R},
    {"OhitomiMaterial", &ClothesJsonData::OhitomiMaterial},
    {"eyelineMaterial", &ClothesJsonData::eyelineMaterial},
    {"eyelineLowMaterial", &ClothesJsonData::eyelineLowMaterial},
    {"mayugeMaterial", &ClothesJsonData::mayugeMaterial},
    {"bodyMaterial", &ClothesJsonData::bodyMaterial},
    {"magicDress", &ClothesJsonData::magicDress},
    {"bone", &ClothesJsonData::bone},
    {"body", &ClothesJsonData::body},
};

}  // namespace

ClothesJsonData ClothesJsonData::Parse(std::string_view text) {
  const Json json = ParseJson(text);
  if (!json.is_object()) Fail("expected an object");

  ClothesJsonData data;
  for (const auto& [key, field] : kFields) {
    const auto value = json.find(key);
    // A key that is absent or null leaves the field empty, whereas a value of another type, such
    // as a number, makes get_to throw.
    if (value != json.end() && !value->is_null()) value->get_to(data.*field);
  }
  return data;
}

std::string ClothesJsonData::ToText() const {
  Json json;
  // Empty fields are written too, as "". Keys that Parse passed over are not held in the struct,
  // so reading a file and writing it back drops them.
  for (const auto& [key, field] : kFields) json[key] = this->*field;
  return json.dump(2) + "\n";
}

}  // namespace velmo
