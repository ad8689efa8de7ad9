#pragma once

#include "data/config/clothes_json_data.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace velmo {

// A costume with all that its file names loaded. What does not load is null, unless it has a fallback.
struct ClothesInfo {
  using TemplatePtr = std::shared_ptr<const Template>;
  using MaterialPtr = std::shared_ptr<Material>;

  struct Accessory {
    TemplatePtr model;
    std::string parentName;
    std::optional<int> springType;  // the spring bone of "cf_j_root" whose radius and colliders it takes
    float extraRadius = 0;
  };

  // Fails when the accessory lists do not fit each other, or an accessory does not load.
  static ClothesInfo Load(const ClothesJsonData& description);
  // The resources of that type that Load will ask for first.
  static std::vector<std::string> TemplatePaths(const ClothesJsonData& description);

  ClothesJsonData jsonData;
  TemplatePtr bone, body;
  std::vector<TemplatePtr> elements, skirts;
  TemplatePtr frontHair, backHair;
  Handle<SceneObject> frontHairInstance, backHairInstance;  // made, hidden, by the preloader
  std::vector<Accessory> accessories;
  MaterialPtr bodyMaterial;
  std::vector<std::pair<std::string_view, MaterialPtr>> headMaterials;  // by the name of their mesh
};

}  // namespace velmo
