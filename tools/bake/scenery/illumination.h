#pragma once

#include "bake/scenery/description.h"
#include "bake/scenery/obstacles.h"
#include "engine/render/image.h"

namespace velmo::bake {

// Works out how much light reaches a place.
class Illumination {
 public:
  // What white in a lightmap stands for; the shaders' "_Brightness".
  static constexpr float kLightmapRange = 1.5f;

  Illumination(const Lighting& lighting, Obstacles obstacles)
      : m_lighting(lighting), m_obstacles(std::move(obstacles)) {}

  // A vertex's colour in the light, and behind the haze.
  Color Lit(Color color, Finish finish, Vec3 point, Vec3 normal) const;
  // Of a rectangle about the origin of a space, in its x-y plane, seen from -z.
  Image Lightmap(const Mat4& space, Vec2 size, float texelsPerMetre) const;

 private:
  // Without rays nothing is in the way, and the sun is left out.
  // `spin`, from 0 to 1, turns the pattern of rays, so that neighbours do not make the same mistake.
  Vec3 LightAt(Vec3 point, Vec3 normal, int rays, float spin) const;
  float Openness(Vec3 point, Vec3 normal, int rays, float spin) const;
  float Sunniness(Vec3 point, int rays, float spin) const;

  const Lighting& m_lighting;
  Obstacles m_obstacles;
};

}  // namespace velmo::bake
