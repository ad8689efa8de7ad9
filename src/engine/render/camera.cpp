/*
 * Turns a camera's pose and fields into matrices, and uses those to take pixels to rays and points
 * to picture coordinates. Enabling and disabling keep the list of live cameras that Main searches.
 * Custom matrices reach the ray and viewport methods too, as these ask for both matrices on each
 * call.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/host/host.h"
#include "engine/render/live_list.h"
#include "engine/scene/fields.h"

namespace velmo {

Handle<Camera> Camera::Main() {
  for (Camera* camera : LiveList<Camera>()) {
    if (!camera->targetTexture) return camera;
  }
  return {};
}

void Camera::Describe(FieldList& fields) {
  fields.Add("fieldOfView", fieldOfView);
  fields.Add("nearClip", nearClip);
  fields.Add("farClip", farClip);
  fields.Add("smoothEdges", smoothEdges);
  fields.Add("clears", clears);
  fields.Add("background", background);
  fields.Add("cullingMask", cullingMask);
}

void Camera::OnEnable() { LiveList<Camera>().push_back(this); }

void Camera::OnDisable() { std::erase(LiveList<Camera>(), this); }

// A screen side counts as at least one pixel, since the aspect ratio divides by the height.
glm::ivec2 Camera::PixelSize() const {
  return targetTexture ? targetTexture->Size() : glm::max(CurrentHost().ScreenSize(), 1);
}

Mat4 Camera::ViewMatrix() const {
  return customView ? *customView
                    : glm::inverse(Transform{Object().Position(), Object().Rotation()}.Matrix());
}

Mat4 Camera::ProjectionMatrix() const {
  if (customProjection) return *customProjection;
  const Vec2 size = PixelSize();
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), size.x / size.y, nearClip, farClip);
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
  const Vec2 across = pixel / Vec2(PixelSize()) * 2.0f - 1.0f;
  const Mat4 projection = ProjectionMatrix();
  // In a picture of 200 by 100, pixel (150, 50) gives across (0.5, 0). Dividing by the
  // projection's scale gives the sideways step for one unit ahead; the final 0 keeps the camera's
  // position out.
  const Vec4 direction{across.x / projection[0][0], across.y / projection[1][1], 1, 0};
  const Mat4 toWorld = glm::inverse(ViewMatrix());
  return {toWorld[3], glm::normalize(toWorld * direction)};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec4 seen = ViewMatrix() * Vec4(point, 1);
  const Vec4 clip = ProjectionMatrix() * seen;
  return {Vec2(clip) / clip.w * 0.5f + 0.5f, seen.z};
}

}  // namespace velmo
