#include "bake/figure/trimmings.h"

#include <glm/gtc/constants.hpp>

#include "bake/geometry/meshing.h"

namespace velmo::bake {
namespace {

Vec3 Heading(float degrees) { return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))}; }

// How far a level band at that height stands from the middle, stretched across the hollows.
float BandRadius(const Field& shell, float height, float degrees) {
  constexpr float kInsideTheArms = 0.27f;
  float radius = 0;
  for (float aside = -30; aside <= 30; aside += 7.5f) {
    const Vec3 way = Heading(degrees + aside);
    const Vec3 met = Cast(shell, {way * kInsideTheArms + kUp * height, -way}, kInsideTheArms);
    const float own = glm::dot(met, way);
    radius += own * own * own * own;
  }
  return std::pow(radius / 9, 0.25f);
}

}  // namespace

void Drape::Describe(FieldList& fields) {
  fields.Add("y", y);
  fields.Add("arc", arc);
  fields.Add("gap", gap);
  fields.Add("flare", flare);
  fields.Add("pleats", pleats);
  fields.Add("pleatDepth", pleatDepth);
}

Surface Drape::Make(const Field& shell) const {
  constexpr int kRows = 8;
  constexpr float kWidestHip = 0.87f;  // below it the cloth falls freely
  const int columns = std::max(pleats * 4, 6);
  return Sheet(columns, kRows, [&](Vec2 uv) {
    const float degrees = Lerp(arc.y, arc.x, uv.x);
    const float height = Lerp(y.y, y.x, uv.y);
    float radius = 0;
    for (float above = 0; above <= 1; above += 0.25f) {
      const float level = Lerp(std::max(height, kWidestHip), y.y, above);
      const Vec3 way = Heading(degrees);
      const float touching = glm::dot(Cast(shell, {way * 0.27f + kUp * level, -way}, 0.27f), way);
      radius = std::max({radius, touching, level < y.y - 0.04f ? BandRadius(shell, level, degrees) : 0});
    }
    const float fallen = std::max(y.y - 0.03f - height, 0.0f);
    const float fold = (1 + std::cos(uv.x * pleats * glm::two_pi<float>())) / 2;
    return Heading(degrees) * (radius + gap + flare * fallen + pleatDepth * fold * Ramp(0, 0.16f, fallen)) +
           kUp * height;
  });
}

void Cord::Describe(FieldList& fields) {
  fields.Add("path", path);
  fields.Add("bone", bone);
  fields.Add("radii", radii);
  fields.Add("lift", lift);
  fields.Add("sides", grid.x);
  fields.Add("segments", grid.y);
  fields.Add("mirror", mirror);
  fields.Add("ink", ink);
}

Surface Cord::Make(const Field& shell, const Stance& stance) const {
  Tube tube{.radii = radii, .facing = {}, .sides = grid.x, .segments = grid.y};
  for (int i = 0; i <= tube.segments; ++i) {
    const float t = static_cast<float>(i) / tube.segments;
    const Vec3 point = Project(shell, stance.FromRest(bone) * Vec4(Spline(path, t), 1));
    tube.facing.push_back(NormalAt(shell, point, 0.02f));
    tube.path.push_back(point + tube.facing.back() * Spline(lift, t));
  }
  Surface surface = Loft(tube);
  if (mirror) surface.Append(MirroredCopy(surface));
  return surface;
}

Surface MakeSoles(const Field& shell, const Stance& stance) {
  constexpr int kColumns = 22;
  // How far each ring stands out from the upper, and its share of the sole's height, from the top down.
  constexpr Vec2 kProfile[] = {{-0.006f, 1.05f}, {0.003f, 0.95f}, {0.0055f, 0.3f}, {0.003f, 0}, {-0.028f, 0}};
  constexpr int kRows = std::size(kProfile) - 1;
  const Mat4 toStance = stance.FromRest("cf_j_foot_R");
  const Field upper = [&](Vec3 rest) { return shell(toStance * Vec4(rest, 1)); };
  const Vec3 middle{stance.Rest()["cf_j_foot_R"].Position().x, 0.03f, 0.058f};

  Surface sole = Sheet(kColumns, kRows, [&](Vec2 uv) {
    const Vec2 ring = kProfile[std::lround(uv.y * kRows)];
    const Vec3 way = Heading(-360 * uv.x);
    const Vec3 spine = middle + kForward * (way.z * 0.085f);
    Vec3 point = Cast(upper, {spine + way * 0.075f, -way}, 0.075f) + way * ring.x;
    const float spring = 0.014f * Ramp(0.12f, 0.23f, point.z);
    point.y = spring + ring.y * Lerp(0.036f, 0.022f, Ramp(-0.02f, 0.14f, point.z));
    return point;
  });
  // The underside closes between the two halves of the last ring.
  for (std::uint32_t first = kRows * (kColumns + 1), last = first + kColumns; first + 1 < last;
       ++first, --last) {
    sole.AddQuad(first, first + 1, last - 1, last);
  }
  sole.SmoothNormals();
  sole.Apply(toStance);
  sole.Append(MirroredCopy(sole));
  return sole;
}

}  // namespace velmo::bake
