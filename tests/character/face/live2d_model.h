#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "character/face/live2d_helper.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace velmo {

// Stands for the Live2D runtime's model, which takes its parameters by message.
class Live2DModel : public Component {
 public:
  std::vector<std::pair<std::string, float>> calls;      // in the order they came
  std::map<std::string, float, std::less<>> parameters;  // the latest of each

 private:
  void OnMessage(std::string_view name, const std::any& argument) override {
    if (name != "setParamFloat") return;
    const auto& parameter = std::any_cast<const Live2DParameter&>(argument);
    calls.emplace_back(parameter.id, parameter.value);
    parameters[std::string(parameter.id)] = parameter.value;
  }
};

// Where a face keeps its model, as the bridge looks it up by type and field name.
class Live2DModelHolder : public Component {
 public:
  Handle<SceneObject> model;
  void Describe(FieldList& fields) override { fields.Add("model", model); }
};

}  // namespace velmo
