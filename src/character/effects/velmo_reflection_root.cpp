/*
 * Draws a flat mirror with a second camera that sees the scene through the viewer's view matrix
 * times a reflection. The work starts in ChildBeingRendered: the first child that a camera meets
 * in a frame causes the render, and later ones only receive the texture. m_served remembers which
 * cameras are done until the next late update, and m_materials which materials must give the
 * texture back on disabling.
 */
#include "character/effects/velmo_reflection_root.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>

#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/service.h"

namespace velmo {
namespace {

constexpr int kLargestTexture = 512;

// About the plane of the points p with dot(normal, p) + offset = 0.
Mat4 Reflection(Vec3 normal, float offset) {
  // The normal must have length 1. For the plane y = 2 the normal is (0, 1, 0) and the offset -2,
  // so a point at y = 5 lands at -5 + 4 = -1.
  Mat4 matrix(glm::mat3(1) - 2.0f * glm::outerProduct(normal, normal));
  matrix[3] = Vec4(-2 * offset * normal, 1);
  return matrix;
}

// Moves the near plane onto a plane in camera space, so that nothing behind the mirror shows in it.
Mat4 Oblique(const Mat4& projection, Vec4 plane) {
  // The far corner of the frustum on the side that the plane faces, in camera space; its clip w is
  // 1.
  const Vec4 farCorner = glm::inverse(projection) * Vec4(glm::sign(Vec2(plane)), 1, 1);
  // The near limit is where rows 2 and 3 add up to 0, so row 2 becomes the scaled plane minus row
  // 3. The factor makes the plane give 2 at the far corner, hence a depth of 2 - 1 = 1, and that
  // corner stays just within range.
  return glm::row(projection, 2, plane * (2 / glm::dot(plane, farCorner)) - glm::row(projection, 3));
}

}  // namespace

// The keyword is global, so AutoEnable on one mirror switches on the others too.
void VelmoReflectionRoot::EnableKeyWord() { Service<ShaderGlobals>().keywords.Set(kKeyword, true); }

void VelmoReflectionRoot::DisableKeyWord() { Service<ShaderGlobals>().keywords.Set(kKeyword, false); }

void VelmoReflectionRoot::Describe(FieldList& fields) {
  fields.Add("AutoEnable", AutoEnable);
  fields.Add("reflectionMask", reflectionMask);
  fields.Add("m_TextureSize", m_TextureSize);
  fields.Add("reflectSkybox", reflectSkybox);
  fields.Add("clearColor", clearColor);
  fields.Add("reflectionSampler", reflectionSampler);
  fields.Add("clipPlaneOffset", clipPlaneOffset);
  fields.Add("ToggleReplaced", ToggleReplaced);
}

void VelmoReflectionRoot::OnCreate() {
  if (AutoEnable) EnableKeyWord();
}

void VelmoReflectionRoot::OnDisable() {
  // The texture is found by the name in reflectionSampler, which must still be the one it was set
  // under.
  for (const std::shared_ptr<Material>& material : m_materials)
    material->properties.Set(reflectionSampler, nullptr);
  m_materials.clear();
  m_served.clear();
}

void VelmoReflectionRoot::OnDestroy() {
  // The camera sits on an object of its own, made in ReflectionCameraFor, so it has to be taken
  // down here.
  if (m_reflectionCamera) m_reflectionCamera->Object().Destroy();
}

void VelmoReflectionRoot::ChildBeingRendered(const SceneObject& child, Camera& viewer) {
  // The last test stops recursion: the mirror's own camera may see the same children while it
  // draws.
  if (!Service<ShaderGlobals>().keywords.Has(kKeyword) || !IsLive() || m_reflectionCamera.Get() == &viewer)
    return;
  if (std::ranges::find(m_served, Handle(viewer)) == m_served.end()) {
    m_served.emplace_back(viewer);
    // The first child met fixes the height of the mirror for this camera, so the children of one
    // root have to lie in one plane.
    RenderReflection(child.Position(), viewer);
  }
  for (const std::shared_ptr<Material>& material : child.Get<MeshRenderer>()->materials) {
    if (!material || !material->HasProperty(reflectionSampler)) continue;
    // The camera exists by now, since a viewer enters m_served only along with a render that
    // creates it. All viewers share its one texture, which holds the picture of the last one
    // served.
    material->properties.Set(reflectionSampler, m_reflectionCamera->targetTexture);
    if (std::ranges::find(m_materials, material) == m_materials.end()) m_materials.push_back(material);
  }
}

Camera& VelmoReflectionRoot::ReflectionCameraFor(const Camera& viewer) {
  if (!m_reflectionCamera) {
    // The size counts only when the texture is made: 1024 becomes 512, and a later change has no
    // effect.
    m_TextureSize = std::min(m_TextureSize, kLargestTexture);
    m_reflectionCamera =
        SceneObject::Create(Object().name + "Reflection" + viewer.Object().name).Add<Camera>();
    // RenderReflection asks for each picture explicitly, so the camera need not take part in
    // normal drawing.
    m_reflectionCamera->SetEnabled(false);
    m_reflectionCamera->targetTexture = std::make_shared<RenderTexture>(glm::ivec2(m_TextureSize));
  }
  m_reflectionCamera->cullingMask = reflectionMask;
  m_reflectionCamera->background = reflectSkybox ? viewer.background : clearColor;
  return *m_reflectionCamera;
}

void VelmoReflectionRoot::RenderReflection(Vec3 pointOnMirror, const Camera& viewer) {
  const Vec3 normal = Object().Rotation() * kUp;
  // Raises the plane by clipPlaneOffset along the normal: a surface at y = 2 with 0.07 mirrors
  // about y = 2.07.
  const float offset = -glm::dot(normal, pointOnMirror) - clipPlaneOffset;
  const Mat4 view = viewer.ViewMatrix() * Reflection(normal, offset);
  const Vec3 seenPoint = view * Vec4(pointOnMirror + normal * clipPlaneOffset, 1);
  // The w of 0 keeps the translation out of a direction. As the normal goes through the same
  // reflection as the scene, what lies in front of the mirror stays on the positive side of the
  // clip plane.
  const Vec3 seenNormal = glm::normalize(view * Vec4(normal, 0));

  Camera& camera = ReflectionCameraFor(viewer);
  camera.customView = view;
  camera.customProjection =
      Oblique(viewer.ProjectionMatrix(), {seenNormal, -glm::dot(seenPoint, seenNormal)});
  if (!m_replacementShader) m_replacementShader = Shader::Find("Hidden/ReflectionReRender");
  Service<Graphics>().Render(camera, {ToggleReplaced ? m_replacementShader.get() : nullptr});
}

}  // namespace velmo
