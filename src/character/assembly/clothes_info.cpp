/*
 * Turns a costume description, whose fields are resource names and textual lists of names, into
 * loaded templates and materials. Load fills the struct through small helpers that put a folder
 * before each name. TemplatePaths builds paths from the same folder constants and description, so
 * a caller can fetch the templates beforehand; a template field added to Load belongs there too.
 */
#include "character/assembly/clothes_info.h"

#include "core/utility/string_utility.h"
#include "data/config/values.h"
#include "engine/base/error.h"

namespace velmo {
namespace {

using StringUtility::TryParseStringList;

constexpr char kElements[] = "Prefabs/Element/";
constexpr char kSkeletons[] = "Prefabs/Bone/";
constexpr char kBodies[] = "Prefabs/Base/";

// An empty name gives null at once, so the bare folder is not requested as a resource.
template <class T>
std::shared_ptr<T> LoadNamed(const char* folder, const std::string& name) {
  return name.empty() ? nullptr : Resources().Load<T>(folder + name);
}

// A name that does not load keeps its place as null, so users of the list have to check for that.
std::vector<ClothesInfo::TemplatePtr> LoadElements(const std::string& list) {
  std::vector<ClothesInfo::TemplatePtr> elements;
  for (const std::string& name : TryParseStringList(list))
    elements.push_back(LoadNamed<Template>(kElements, name));
  return elements;
}

// The fallback serves both an empty name and one that does not load; with no fallback either, the
// result is null. The right eye uses this to take the left eye's material when it has none of its
// own.
std::shared_ptr<Material> LoadMaterial(const std::string& name, const std::string& fallback = "") {
  const std::shared_ptr<Material> material = LoadNamed<Material>("Material/", name);
  return material ? material : LoadNamed<Material>("Material/", fallback);
}

// A single space means that the accessory has no spring. So " " gives no value, "3" gives 3, and
// "x" fails.
std::optional<int> ParseSpringType(const std::string& text) {
  if (text == " ") return std::nullopt;
  int type = 0;
  if (!TryParse(text, type)) Fail("\"{}\" is not the number of a spring bone", text);
  return type;
}

std::vector<ClothesInfo::Accessory> LoadAccessories(const ClothesJsonData& description) {
  const std::vector<std::string> names = TryParseStringList(description.acsList);
  const std::vector<std::string> parents = TryParseStringList(description.acsParentNameList);
  const std::vector<std::string> types = TryParseStringList(description.acsBoneTypeList);
  const std::vector<float> radii = StringUtility::TryParseFloatList(description.acsBoneRadiusList);
  // The lists run in parallel by index, so the shortest must cover the names; surplus entries are
  // ignored. Three names with three parents, two types and three radii fail here, before a model
  // is loaded.
  if (std::min({parents.size(), types.size(), radii.size()}) < names.size()) {
    Fail("the accessories \"{}\" lack a parent, a type or a radius", description.acsList);
  }
  std::vector<ClothesInfo::Accessory> accessories;
  for (std::size_t i = 0; i < names.size(); ++i) {
    accessories.push_back({Resources().Require<Template>(kElements + names[i]), parents[i],
                           ParseSpringType(types[i]), radii[i]});
  }
  return accessories;
}

}  // namespace

ClothesInfo ClothesInfo::Load(const ClothesJsonData& description) {
  // Loaded once, because both eyeballs share the same material object.
  const MaterialPtr eyeball = LoadMaterial(description.OhitomiMaterial, "cw_t_sirome");
  // Designated initializers must follow the order in which the struct declares its fields. The two
  // hair instances are left out and start empty.
  return {
      .jsonData = description,
      .bone = LoadNamed<Template>(kSkeletons, description.bone),
      .body = LoadNamed<Template>(kBodies, description.body),
      .elements = LoadElements(description.elementList),
      .skirts = LoadElements(description.skirtList),
      .frontHair = LoadNamed<Template>(kElements, description.frontHair),
      .backHair = LoadNamed<Template>(kElements, description.backHair),
      .accessories = LoadAccessories(description),
      .bodyMaterial = LoadMaterial(description.bodyMaterial),
      .headMaterials =
          {
              {"cf_O_face", LoadMaterial(description.headMaterial, "cf_m_face_00")},
              {"cf_Ohitomi_L02", LoadMaterial(description.eyeMaterial)},
              {"cf_Ohitomi_R02", LoadMaterial(description.eyeMaterial_R, description.eyeMaterial)},
              {"cf_Ohitomi_L", eyeball},
              {"cf_Ohitomi_R", eyeball},
              {"cf_O_eyeline", LoadMaterial(description.eyelineMaterial, "cw_t_eyeline_up_000")},
              {"cf_O_eyeline_low", LoadMaterial(description.eyelineLowMaterial, "cw_t_eyeline_down_000")},
              {"cf_O_mayuge", LoadMaterial(description.mayugeMaterial, "cw_t_mayuge_000")},
          },
  };
}

std::vector<std::string> ClothesInfo::TemplatePaths(const ClothesJsonData& description) {
  std::vector<std::string> paths = {kSkeletons + description.bone, kBodies + description.body};
  // The hair fields hold one name but go through the same parser as the lists. A name found in two
  // fields is listed twice.
  for (const std::string& list : {description.elementList, description.skirtList, description.frontHair,
                                  description.backHair, description.acsList}) {
    for (const std::string& name : TryParseStringList(list)) paths.push_back(kElements + name);
  }
  return paths;
}

}  // namespace velmo
