/*
 * Gathers points of a figure's surface and moves a view until they fill a given share of the
 * picture.
 */
#include "bake/pictures/framing.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/skinned_mesh_renderer.h"

namespace velmo::bake {

std::vector<Vec3> SurfacePoints(const SceneObject& root, std::size_t every) {
  std::vector<Vec3> points;
  for (const Handle<MeshRenderer>& renderer : root.GetAllBelow<MeshRenderer>()) {
    if (!renderer->mesh || renderer->Object().name == "Mat") continue;
    // A skinned vertex follows its bones, so its place has to come from the renderer and not from
    // the object's transform.
    const auto* const skin = dynamic_cast<const SkinnedMeshRenderer*>(renderer.Get());
    const std::vector<Mesh::Vertex>& vertices = renderer->mesh->vertices;
    // The count starts anew with each mesh, so even a small one gives its first vertex. `every`
    // must be at least 1, or the loop would not advance.
    for (std::size_t i = 0; i < vertices.size(); i += every) {
      points.push_back(skin ? skin->WorldVertex(i).position
                            : renderer->Object().ToWorld(vertices[i].position));
    }
  }
  return points;
}

// Perspective makes the fit depend on the distance, so it is repeated.
Studio::View Fitted(Studio::View view, std::span<const Vec3> points, glm::ivec2 size, float share) {
  const Quat rotation = view.Rotation();
  for (int round = 0; round < 4; ++round) {
    Bounds seen;
    for (const Vec3 point : points) {
      const Vec3 local = glm::conjugate(rotation) * (point - view.target);
      // Where the line of sight to the point crosses the plane of the target. From a distance of
      // 8, a point 1 to the side and 2 behind the target counts as 1 * 8 / 10 = 0.8.
      seen.Include(Vec3(Vec2(local) * view.Distance() / (view.Distance() + local.z), local.z));
    }
    const Vec3 extent = seen.high - seen.low;
    view.target += rotation * seen.Centre();
    // The width is converted to the height it needs: in 384 by 576, a width of 1 asks for 1.5,
    // which at a share of 0.9 makes 1.67.
    view.height = std::max(extent.y, extent.x * size.y / size.x) / share;
  }
  return view;
}

}  // namespace velmo::bake
