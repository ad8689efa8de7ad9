/*
 * Shapes garment parts by probing a shell's field. Drapes and soles are sheets whose vertices are
 * found by casting inward along a heading, while cords are tubes through points that are pulled
 * onto the surface. Drapes are laid out as they hang at rest; cords and soles are carried into the
 * stance by a bone's FromRest matrix.
 */
#include "bake/figure/trimmings.h"

#include "bake/geometry/meshing.h"

namespace velmo::bake {
namespace {

constexpr int kColumnsInPleat = 3;

Vec3 Heading(float degrees) { return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))}; }

float RadiusAt(const Field& shell, float height, float degrees) {
  constexpr float kInsideTheArms = 0.27f;
  const Vec3 way = Heading(degrees);
  // The ray starts 0.27 from the y axis and runs inward, so arms further out are not hit.
  return glm::dot(Cast(shell, {way * kInsideTheArms + kUp * height, -way}, kInsideTheArms), way);
}

// The same for a band that is stretched across the hollows.
float TautRadiusAt(const Field& shell, float height, float degrees) {
  float radius = RadiusAt(shell, height, degrees);
  for (const float aside : {10.0f, 20.0f, 30.0f}) {
    const float left = RadiusAt(shell, height, degrees - aside);
    const float right = RadiusAt(shell, height, degrees + aside);
    // This is where a straight line between the two side points crosses the heading: with 0.1 on
    // both sides at 30 degrees, 0.087. Taking the largest value bridges hollows and keeps bulges.
    radius = std::max(radius, 2 * left * right * std::cos(glm::radians(aside)) / (left + right));
  }
  return radius;
}

}  // namespace

void Drape::Describe(FieldList& fields) {
  fields.Add("y", y);
  fields.Add("arc", arc);
  fields.Add("gap", gap);
  fields.Add("flare", flare);
  fields.Add("pleats", pleats);
  fields.Add("pleatDepth", pleatDepth);
  fields.Add("foldShade", foldShade);
}

Surface Drape::Make(const Field& shell) const {
  constexpr int kRows = 12;
  constexpr float kWidestHip = 0.87f;  // below it the cloth falls freely
  const int columns = pleats * kColumnsInPleat;
  std::vector<float> widest(columns + 1);
  return Sheet(columns, kRows, [&](Vec2 uv) {
    const int column = std::lround(uv.x * columns);
    const float degrees = Lerp(arc.y, arc.x, uv.x);
    const float height = Lerp(y.y, y.x, uv.y);
    // The radius of a column only grows from call to call, so Sheet must go from the top down:
    // cloth that has passed a wide place does not draw in again beneath it.
    widest[column] = std::max(widest[column], TautRadiusAt(shell, std::max(height, kWidestHip), degrees));
    const float fallen = std::max(y.y - 0.04f - height, 0.0f);
    // The columns of a pleat stand out by 0, half and all of the depth, and the next pleat starts
    // at 0 again.
    const float fold =
        pleatDepth * (column % kColumnsInPleat) / (kColumnsInPleat - 1) * Ramp(0, 0.18f, fallen);
    return Heading(degrees) * (widest[column] + gap + flare * fallen + fold) + kUp * height;
  });
}

float Drape::FoldSide(Vec3 point) const {
  const float degrees = glm::mod(arc.y - glm::degrees(std::atan2(point.x, point.z)), 360.0f);
  const float turns = degrees / (arc.y - arc.x) * pleats;
  // The strip that leads from a pleat's deepest column back to the next pleat is centred on 5/6 of
  // a turn. At 0.9 turns fromDeepest is 0.067 and the result about -0.0006; at 2/3, the edge of
  // the strip, it is 0.
  const float fromDeepest = std::abs(glm::fract(turns + 0.5f / kColumnsInPleat + 0.5f) - 0.5f);
  return (fromDeepest * kColumnsInPleat - 0.5f) * 0.002f;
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
  constexpr Vec2 kProfile[] = {{-0.006f, 1.05f}, {0.002f, 0.95f}, {0.004f, 0.3f}, {0.001f, 0}, {-0.028f, 0}};
  constexpr int kRows = std::size(kProfile) - 1;
  const Mat4 toStance = stance.FromRest("cf_j_foot_R");
  // Reads the posed shell at rest coordinates, so that the sole can be laid out level and moved
  // into the stance afterwards.
  const Field upper = [&](Vec3 rest) { return shell(toStance * Vec4(rest, 1)); };
  const Vec3 middle{stance.Rest()["cf_j_foot_R"].Position().x, 0.03f, 0.058f};

  Surface sole = Sheet(kColumns, kRows, [&](Vec2 uv) {
    const Vec2 ring = kProfile[std::lround(uv.y * kRows)];
    const Vec3 way = Heading(-360 * uv.x);
    const Vec3 spine = middle + kForward * (way.z * 0.085f);
    Vec3 point = Cast(upper, {spine + way * 0.075f, -way}, 0.075f) + way * ring.x;
    const float spring = 0.014f * Ramp(0.12f, 0.23f, point.z);
    point.y = spring + ring.y * Lerp(0.033f, 0.019f, Ramp(-0.02f, 0.14f, point.z));
    return point;
  });
  // The underside closes between the two halves of the last ring.
  for (std::uint32_t first = kRows * (kColumns + 1), last = first + kColumns; first + 1 < last;
       ++first, --last) {
    // A row has 23 vertices, so the last ring is 92 to 114, whose ends share a place. The quads
    // work inward from both ends, beginning with 92, 93, 113, 114.
    sole.AddQuad(first, first + 1, last - 1, last);
  }
  sole.SmoothNormals();
  sole.Apply(toStance);
  sole.Append(MirroredCopy(sole));
  return sole;
}

}  // namespace velmo::bake
