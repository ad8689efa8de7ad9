// The coaches' look with a ring of light round the crown. Alpha frays its edge from hair to hair; at 0 there is
// none, for ties and glasses.
#include "Include/Toon"

#ifndef VERTEX
vec4 Shade(vec4 albedo, vec3 normal, vec3 toEye) {
  float height = normal.y - 0.5 * toEye.y + 0.16 * (albedo.a - 0.7);
  float ring = (1.0 - smoothstep(0.0, 0.2 * albedo.a + 0.01, abs(height - 0.52))) * smoothstep(0.25, 0.8, dot(normal, toEye));
  vec3 sheen = (0.1 + 0.4 * albedo.rgb) * (1.0 - 0.6 * albedo.rgb) * ring * step(0.1, albedo.a);
  return vec4(TwoTone(albedo.rgb, normal, toEye) + sheen, 1.0);
}
#endif
