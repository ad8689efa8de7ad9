#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace velmo {

// A flat mirror that faces along its object's y. It draws the scene once for each camera that sees one of its
// VelmoReflectionObj, and hands the picture to their materials.
class VelmoReflectionRoot : public Component {
 public:
  // Nothing is mirrored while this global keyword is off.
  static constexpr std::string_view kKeyword = "_VELMO_REFLECTIVE";

  bool AutoEnable = false;
  LayerMask reflectionMask = kAllLayers;
  int m_TextureSize = 256;
  bool reflectSkybox = false;  // clears to the viewer's background instead of `clearColor`
  Color clearColor{0, 0, 0, 1};
  std::string reflectionSampler = "_Ref";
  float clipPlaneOffset = 0.07f;
  bool ToggleReplaced = true;  // draws with one cheap shader

  static void EnableKeyWord();
  static void DisableKeyWord();

  void Describe(FieldList& fields) override;
  void ChildBeingRendered(const SceneObject& child, Camera& viewer);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override { m_served.clear(); }
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Camera& ReflectionCameraFor(const Camera& viewer);
  void RenderReflection(Vec3 pointOnMirror, const Camera& viewer);

  std::shared_ptr<const Shader> m_replacementShader;
  Handle<Camera> m_reflectionCamera;
  std::vector<std::shared_ptr<Material>> m_materials;  // those that hold the picture
  std::vector<Handle<Camera>> m_served;                // in this frame
};

}  // namespace velmo
