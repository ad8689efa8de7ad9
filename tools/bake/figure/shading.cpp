/*
 * Estimates shade from how the field grows along the normal and from where the point lies on the
 * figure.
 */
#include "bake/figure/shading.h"

namespace velmo::bake {

float SoftShade(const Field& form, Vec3 point, Vec3 normal) {
  // Over an open plane the distance grows as fast as the step, which gives 1; a wall opposite
  // makes it grow less.
  const auto openness = [&](float reach) { return (form(point + normal * reach) - form(point)) / reach; };
  const float hollow = Ramp(0.95f, 0.2f, (openness(0.02f) + openness(0.05f)) / 2);
  const float underside = Ramp(-0.02f, -0.6f, normal.y) * Ramp(0.3f, 0.2f, std::abs(point.x));
  const float belowChin =
      Ramp(1.41f, 1.45f, point.y + 0.3f * point.z) * Ramp(0.075f, 0.06f, std::abs(point.x));
  // Cloth over the hips is left plain.
  const float clearOfHips =
      std::max(Ramp(0.12f, 0.2f, std::abs(point.y - 0.84f)), Ramp(0.2f, 0.3f, std::abs(point.x)));
  return 1 - (1 - 0.7f * hollow * clearOfHips) * (1 - 0.6f * underside * clearOfHips) * (1 - belowChin);
}

}  // namespace velmo::bake
