/*
 * Photographs the coach on a transparent ground and lays the result over a computed wash. The wash
 * is worked out pixel by pixel from the tint, a disc behind the figure and an ellipse of shadow,
 * whose place comes from the parts of the body near the floor.
 */
#include "bake/pictures/backdrop.h"

#include "bake/geometry/field.h"
#include "bake/pictures/framing.h"
#include "engine/render/mesh.h"

namespace velmo::bake {
namespace {

// Where the picture shows the floor under whatever is near it, from the top left and from 0 to 1.
Bounds Footprint(const Studio& studio) {
  Bounds footprint;
  for (const Vec3 point : SurfacePoints(*studio.Coach().character)) {
    // Dropped straight down to the floor, and turned over because the viewport counts from the
    // bottom.
    const Vec3 seen = studio.GetCamera().WorldToViewport({point.x, 0, point.z});
    if (point.y < 0.15f) footprint.Include({seen.x, 1 - seen.y, 0});
  }
  return footprint;
}

Color Wash(Vec2 place, Vec2 size, Color tint, const Bounds& footprint) {
  // Measured in pixels against the mean side, so the disc is round in any format. In a picture of
  // 384 by 576 that side is 470, and the disc's radius of 0.4 is 188 pixels.
  const float fromMiddle = glm::length((place - Vec2(0.5f, 0.46f)) * size) / std::sqrt(size.x * size.y);
  const float light = 0.3f * (1 - place.y) + 0.38f * Ramp(0.402f, 0.398f, fromMiddle);
  // Wider than the footprint: a width of 0.2 gives 0.14 + 0.07 = 0.21 to either side. The added
  // margin keeps the divisor above 0 for a flat footprint.
  const Vec2 reach = Vec2(footprint.high - footprint.low) * 0.7f + Vec2(0.07f, 0.012f);
  const float shadow = 0.2f * Ramp(1, 0.35f, glm::length((place - Vec2(footprint.Centre())) / reach));
  return {Vec3(glm::mix(tint, kWhite, light)) * (1 - shadow), 1};
}

}  // namespace

Image ShootOnBackdrop(Studio& studio, const Studio::View& view, glm::ivec2 size, Color tint) {
  // Alpha 0 leaves the share of the figure in each pixel's alpha, by which it is mixed with the
  // wash below.
  studio.GetCamera().background = {Vec3(tint), 0};
  Image picture = studio.Shoot(view, size);
  // Only after the shot, which settles the figure and places the camera that the footprint is seen
  // through.
  const Bounds footprint = Footprint(studio);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Color figure = ToColor(picture.At(x, y));
      const Color wash = Wash((Vec2(x, y) + 0.5f) / Vec2(size), size, tint, footprint);
      picture.At(x, y) = ToPixel(glm::mix(wash, Color(Vec3(figure), 1), figure.a));
    }
  }
  return picture;
}

}  // namespace velmo::bake
