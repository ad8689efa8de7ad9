/*
 * Lists a light's settings by name and keeps the light in the shared live list from `OnEnable`
 * until `OnDisable`.
 */
#include "engine/render/light.h"

#include "engine/render/live_list.h"
#include "engine/scene/fields.h"

namespace velmo {

void Light::Describe(FieldList& fields) {
  fields.Add("color", color);
  fields.Add("softShadows", softShadows);
  fields.Add("shadowStrength", shadowStrength);
}

void Light::OnEnable() { LiveList<Light>().push_back(this); }

void Light::OnDisable() { std::erase(LiveList<Light>(), this); }

}  // namespace velmo
