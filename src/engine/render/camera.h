#pragma once

#include <optional>

#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"

namespace velmo {

// Bit n stands for layer n.
using LayerMask = int;
inline constexpr LayerMask kAllLayers = ~0;
constexpr LayerMask MaskOf(int layer) { return static_cast<LayerMask>(1u << layer); }

// Draws objects with another shader than their own, keeping their materials' values.
struct Replacement {
  const Shader* shader = nullptr;
  std::string_view onlyTag;  // leaves out the objects whose own shader has another tag, unless it is empty
};

// Looks along its object's z. While it is live it draws in every frame, through the ImageEffects beside it.
class Camera : public Component {
 public:
  float fieldOfView = 40;  // from the bottom edge to the top
  float nearClip = 0.1f;
  float farClip = 100;
  bool smoothEdges = true;  // takes four samples a pixel, and so always clears
  bool clears = true;
  Color background{0, 0, 0, 1};
  LayerMask cullingMask = kAllLayers;
  std::shared_ptr<RenderTexture> targetTexture;  // the screen when there is none
  // The colour and depth into which it draws its picture, before its effects and whether it has any, while
  // its size is the camera's; one from the pool when there is none. It still draws to its target.
  std::shared_ptr<RenderTexture> targetBuffers;
  // In the place of those that follow from the object's pose and the fields above. A view that mirrors the
  // world turns the faces round by itself.
  std::optional<Mat4> customView;
  std::optional<Mat4> customProjection;

  // The first live camera that draws to the screen.
  static Handle<Camera> Main();

  void Describe(FieldList& fields) override;

  glm::ivec2 PixelSize() const;
  // Camera space is left-handed like the world: what is seen has a positive z.
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  // Through a point given in pixels from the bottom left.
  Ray ScreenPointToRay(Vec2 pixel) const;
  // x and y run from 0 to 1 across the picture; z is the distance ahead.
  Vec3 WorldToViewport(Vec3 point) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace velmo
