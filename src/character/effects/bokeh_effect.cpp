/*
 * Draws a hexagonal blur in two passes of one material, by way of a temporary buffer. Scatter
 * reads the blur's width from a curve, and TurnHexagon writes the turned corners before each pass.
 * The material must exist by then, which CheckResources sees to before Apply runs.
 */
#include "character/effects/bokeh_effect.h"

#include "engine/host/time.h"
#include "engine/scene/fields.h"
#include "engine/service.h"

namespace velmo {
namespace {

// The corners lie 60 degrees apart on a circle of radius 0.5, and 0.4330127 is 0.5 times the
// cosine of 30 degrees.
constexpr std::pair<std::string_view, Vec2> kHexagon[] = {
    {"dofScatter1", {0, 0.5f}},
    {"dofScatter2", {-0.4330127f, 0.25f}},
    {"dofScatter3", {-0.4330127f, -0.25f}},
    {"dofScatter4", {0, -0.5f}},
    {"dofScatter5", {0.4330127f, -0.25f}},
    {"dofScatter6", {0.4330127f, 0.25f}},
};

// The blur is as wide as the curve's reciprocal.
constexpr float kLowestCurve = 0.01f;

// Keys are dropped from the front until x lies before the next one. Outside the keys the nearest
// end's value holds, and no keys at all give 1. The default curve at 0.9 eases by 0.972 and gives
// 0.028.
float Evaluate(std::span<const Vec2> keys, float x) {
  if (keys.empty()) return 1;
  for (; keys.size() > 1 && x > keys[0].x; keys = keys.subspan(1)) {
    if (x < keys[1].x) return Lerp(keys[0].y, keys[1].y, glm::smoothstep(keys[0].x, keys[1].x, x));
  }
  return keys[0].y;
}

}  // namespace

void BokehEffect::Describe(FieldList& fields) {
  fields.Add("ReferencedBufferHeight", ReferencedBufferHeight);
  fields.Add("BackgroundBlurCurve", BackgroundBlurCurve);
  fields.Add("BackgroundBlurFactor", BackgroundBlurFactor);
  fields.Add("BokehRotateSpeed", BokehRotateSpeed);
  fields.Add("BokehIntensity", BokehIntensity);
}

void BokehEffect::TurnHexagon(float radians) {
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  for (const auto& [name, corner] : kHexagon) {
    // A quarter turn takes (0, 0.5) to (0.5, 0).
    m_material->properties.Set(name,
                               Vec3(corner.x * cos + corner.y * sin, corner.y * cos - corner.x * sin, 0));
  }
}

void BokehEffect::Scatter(const std::shared_ptr<RenderTexture>& source, const RenderTexture* destination,
                          int pass) {
  Graphics& graphics = Service<Graphics>();
  // A curve that reaches 0 would divide by zero below; the floor holds the blur to 100 times its
  // width at 1.
  const float curve = std::max(Evaluate(BackgroundBlurCurve, BackgroundBlurFactor), kLowestCurve);
  const float height = std::max(ReferencedBufferHeight, 1);
  // The width keeps the source's proportions: a height of 540 for a 1920 by 1080 source gives 960.
  const Vec2 size{height * source->Size().x / source->Size().y, height};
  const auto angle = static_cast<float>(Time::Now() * BokehRotateSpeed);
  m_material->properties.Set("blurScale", Vec4(1.0f / (curve * size), 0, BokehIntensity));

  const std::shared_ptr<RenderTexture> buffer = graphics.Temporary(size, source->Format());
  TurnHexagon(angle);
  graphics.Blit(source, buffer.get(), *m_material, pass);
  // The corners are overwritten, so this must wait until the first blit has used them.
  TurnHexagon(2 * angle);
  graphics.Blit(buffer, destination, *m_material, pass);
}

}  // namespace velmo
