/*
 * Passes parameter values to a Live2D model that another component on the same object holds. At
 * start it finds that component by type name and the model's field by field name, then reads the
 * field a frame later. A failed lookup logs an error and leaves the model unset.
 */
#include "character/face/live2d_helper.h"

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/service.h"

namespace velmo {
namespace {

Handle<Component> FindByTypeName(const SceneObject& object, std::string_view name) {
  for (const auto& owned : object.Components()) {
    Component& component = *owned;
    // The name must match in full, and the first such component is taken.
    if (TypeName(typeid(component)) == name) return component;
  }
  return {};
}

}  // namespace

void LipSyncLive2DHelper::Describe(FieldList& fields) {
  fields.Add("componentTypeName", componentTypeName);
  fields.Add("live2DModelFieldName", live2DModelFieldName);
}

void LipSyncLive2DHelper::OnStart() {
  const auto report = [](std::string_view problem) { Log::Error("[LipSyncLive2DHelper] {}", problem); };
  const Handle<Component> holder = FindByTypeName(Object(), componentTypeName);
  if (!holder)
    return report(
        "Type not found. Make sure you have specified the correct type name, including its namespace.");
  // The pointer leads into the holder itself, so the temporary list may go but the holder must
  // still exist when it is read.
  const auto* const field = FieldList(*holder).Find<Handle<SceneObject>>(live2DModelFieldName);
  if (!field) return report("Field not found. Make sure you have specified the correct field name.");
  if (!Service<ComponentTypes>().Has("Live2DModel"))
    return report("The Live2D libraries were not found under the name \"Live2DModel\".");

  // The holder makes its model in its own start.
  After(NextFrame(), [this, holder, field] {
    // The holder may have been destroyed during the wait, and the field with it.
    if (holder) m_model = *field;
  });
}

void LipSyncLive2DHelper::SetParamFloat(std::string_view paramId, float value) {
  // Values that arrive before the model is known are dropped, not kept for later.
  if (m_model) m_model->SendMessage("setParamFloat", Live2DParameter{paramId, value});
}

}  // namespace velmo
