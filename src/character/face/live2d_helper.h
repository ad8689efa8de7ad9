#pragma once

#include "engine/scene/scene_object.h"

namespace velmo {

// The argument of the message "setParamFloat".
struct Live2DParameter {
  std::string_view id;
  float value = 0;
};

// Passes parameters on to a Live2D model. The runtime would be a component type named "Live2DModel"; the game
// ships none, so the bridge says so in the error log and stays inert.
class LipSyncLive2DHelper : public Component {
 public:
  std::string componentTypeName;     // of the component beside this one that holds the model
  std::string live2DModelFieldName;  // its field that points to the model's object

  // Does nothing until the model has been found.
  void SetParamFloat(std::string_view paramId, float value);

  void Describe(FieldList& fields) override;

 protected:
  void OnStart() override;

 private:
  Handle<SceneObject> m_model;
};

}  // namespace velmo
