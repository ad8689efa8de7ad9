/*
 * Adds up the light from sky, ground, fill, sun and lamps, and puts it into vertex colours or a
 * lightmap. Lit and Lightmap both go through LightAt, which sends rays at the obstacles by way of
 * Openness and Sunniness. The rays follow a fixed pattern, turned by `spin`, so nothing here is
 * random. The lighting is held by reference and has to outlive the object.
 */
#include "bake/scenery/illumination.h"

#include <glm/gtc/quaternion.hpp>

namespace velmo::bake {
namespace {

constexpr float kLift = 0.015f;  // off the surface, and above what is painted on it
constexpr int kRaysPerVertex = 64;
constexpr int kRaysPerTexel = 16;

// The points of a sunflower, which cover the unit disc evenly.
Vec2 OnDisc(int index, int count, float spin) {
  // The root gives each point an equal share of the area, and the half keeps it off the rim: the
  // last of 16 lies at sqrt(15.5 / 16), about 0.98. Openness needs the radius to stay within 1, as
  // it takes the root of what is left.
  constexpr float kGoldenAngle = 2.399963f;
  const float angle = index * kGoldenAngle + spin * glm::two_pi<float>();
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt((index + 0.5f) / count);
}

// Over three by three texels, which is also the period of the rays' patterns.
Image Blurred(const Image& image) {
  Image blurred(image.size);
  for (int y = 0; y < image.size.y; ++y) {
    for (int x = 0; x < image.size.x; ++x) {
      Color sum{0};
      for (int i = 0; i < 9; ++i) {
        const glm::ivec2 near =
            glm::clamp(glm::ivec2(x + i % 3 - 1, y + i / 3 - 1), glm::ivec2(0), image.size - 1);
        sum += ToColor(image.At(near.x, near.y));
      }
      blurred.At(x, y) = ToPixel(sum / 9.0f);
    }
  }
  return blurred;
}

}  // namespace

float Illumination::Openness(Vec3 point, Vec3 normal, int rays, float spin) const {
  const Quat toWorld = FromToRotation(kForward, normal);
  float open = 0;
  for (int i = 0; i < rays; ++i) {
    const Vec2 aside = OnDisc(i, rays, spin);
    // Raising evenly spread points from the disc to the half sphere crowds them around the normal
    // in proportion to the cosine, so a plain average is already weighted.
    const Vec3 direction = toWorld * Vec3(aside, std::sqrt(1 - glm::dot(aside, aside)));
    const float free =
        m_obstacles.Distance({point, direction}, m_lighting.occlusionReach) / m_lighting.occlusionReach;
    open += free * free * (3 - 2 * free);
  }
  return open / rays;
}

float Illumination::Sunniness(Vec3 point, int rays, float spin) const {
  constexpr float kSunRadius = 0.014f;  // radians; wider than the real one, for softer edges
  constexpr float kFar = 30;
  const Quat sun = FromEuler(m_lighting.sunEuler);
  float seen = 0;
  for (int i = 0; i < rays; ++i) {
    // Distance hands back the reach untouched when nothing is hit, so an exact comparison tells a
    // miss.
    seen += m_obstacles.Distance({point, sun * Vec3(OnDisc(i, rays, spin) * kSunRadius, -1)}, kFar) == kFar;
  }
  return seen / rays;
}

Vec3 Illumination::LightAt(Vec3 point, Vec3 normal, int rays, float spin) const {
  const Lighting& lighting = m_lighting;
  const float facing = glm::dot(normal, FromEuler(lighting.sunEuler) * -kForward);
  point += normal * kLift;

  Vec3 light = glm::mix(lighting.ground, lighting.sky, 0.5f + 0.5f * normal.y) +
               lighting.fill * (0.5f + 0.5f * facing);
  // This dims what has been gathered so far, so the sun and the lamps have to be added after it.
  if (rays > 0 && lighting.occluded != kWhite)
    light *= Lerp(Vec3(lighting.occluded), Vec3(1), Openness(point, normal, rays, spin));
  // The sun takes a quarter of the rays, 16 for a vertex and 4 for a texel. A count above 0 must
  // be at least 4, or Sunniness would divide by zero.
  if (rays > 0 && facing > 0 && Vec3(lighting.sun) != Vec3(0)) {
    light += Vec3(lighting.sun) * std::sqrt(facing) * Sunniness(point, rays / 4, spin);
  }
  for (const Lamp& lamp : lighting.lamps) {
    const float nearness = Ramp(lamp.reach, 0, glm::distance(point, lamp.at));
    light += Vec3(lamp.color) * nearness * nearness *
             (0.6f + 0.4f * glm::dot(normal, glm::normalize(lamp.at - point)));
  }
  return light;
}

Color Illumination::Lit(Color color, Finish finish, Vec3 point, Vec3 normal) const {
  if (finish == Finish::Glow) return color;
  const Vec3 lit =
      glm::min(Vec3(color) * LightAt(point, normal, finish == Finish::Open ? 0 : kRaysPerVertex, 0), 1.0f);
  const float haze =
      m_lighting.haze.a * Ramp(m_lighting.hazeRange.x, m_lighting.hazeRange.y, glm::length(point));
  return {Lerp(lit, Vec3(m_lighting.haze), haze), color.a};
}

Image Illumination::Lightmap(const Mat4& space, Vec2 size, float texelsPerMetre) const {
  const Vec3 normal = glm::normalize(space * Vec4(-kForward, 0));
  Image image(glm::max(glm::ivec2(size * texelsPerMetre), 1));
  for (int y = 0; y < image.size.y; ++y) {
    for (int x = 0; x < image.size.x; ++x) {
      const Vec2 place = ((Vec2(x, y) + 0.5f) / Vec2(image.size) - 0.5f) * Vec2(size.x, -size.y);
      // Texel (4, 5) gets the spin (1 + 2 * 3) / 9. Nine neighbours thus use nine different
      // patterns, which Blurred then averages.
      const Vec3 light =
          LightAt(space * Vec4(place, 0, 1), normal, kRaysPerTexel, (x % 3 + y % 3 * 3) / 9.0f);
      image.At(x, y) = ToPixel({light / kLightmapRange, 1});
    }
  }
  return Blurred(image);
}

}  // namespace velmo::bake
