// The coaches' look: two tones with a warm shadow, a soft rim, a sheen of sweat, and the outline as pass 1.
// A shader that includes this defines `vec4 Shade(vec4 albedo, vec3 normal, vec3 toEye)` after it.
#include "Include/Surface"
#include "Include/Albedo"
#pragma casts_shadows
#pragma passes 2
#pragma hull G_SSR
#pragma keywords USESWEAT
#pragma default _ShadeColor 0.84 0.72 0.74 1
#pragma default _ShadeEdge 0.1 0.12
#pragma default _Rim 0.22
#pragma default _OutlineWidth 1
#pragma default _UseSweat 1

uniform vec4 _ShadeColor;     // multiplies the side that is turned from the light
uniform vec2 _ShadeEdge;      // the cosine at which the tones meet, and how softly
uniform float _Rim;
uniform float _Gloss;         // the strength of a highlight
uniform float _OutlineWidth;  // 0 for none
uniform float _UseSweat;      // how much this surface shows of it
uniform float _MixAmount;     // how much there is

#if PASS == 0
VARYING vec3 v_normal;
VARYING vec3 v_toEye;
#endif

#ifdef VERTEX
void main() {
  vec4 world = WorldPosition();
  PassAlbedo();
  gl_Position = u_viewProjection * world;
#if PASS == 0
  v_normal = WorldNormal();
  v_toEye = normalize(u_eye - world.xyz);
#else
  // The same share of the picture's height at any distance, until the figure gets small.
  vec2 outward = (u_viewProjection * vec4(WorldNormal(), 0.0)).xy * u_targetSize.xy;
  vec2 aspect = vec2(u_targetSize.y * u_targetSize.z, 1.0);
  gl_Position.xy += outward / max(length(outward), 1e-4) * aspect * 0.0042 * _OutlineWidth * min(gl_Position.w, 4.0);
  gl_Position.z += 0.0004 / gl_Position.w;  // behind the creases of its own surface
#endif
}
#else
vec3 TwoTone(vec3 albedo, vec3 normal, vec3 toEye) {
  float facing = dot(normal, u_toLight);
  float lit = smoothstep(_ShadeEdge.x - _ShadeEdge.y, _ShadeEdge.x + _ShadeEdge.y, facing);
  // A little roundness within each tone keeps the figure from looking cut out.
  vec3 color = albedo * mix(_ShadeColor.rgb, u_lightColor, lit) * (0.95 + 0.06 * facing);

  float grazing = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
  float rim = smoothstep(0.55, 0.95, grazing) * (0.65 + 0.35 * normal.y);
  color += _Rim * rim * (0.35 + 0.65 * albedo);

  float mirrored = dot(normal, normalize(u_toLight + toEye));
  color += _Gloss * smoothstep(0.9, 1.0, mirrored);
#ifdef USESWEAT
  float wet = clamp(_MixAmount, 0.0, 1.0) * _UseSweat;
  color *= 1.0 - wet * vec3(0.02, 0.07, 0.07);
  color += wet * (0.1 * smoothstep(0.88, 0.98, mirrored) + 0.25 * smoothstep(0.982, 0.992, mirrored) + 0.15 * rim);
#endif
  return color;
}

vec4 Shade(vec4 albedo, vec3 normal, vec3 toEye);

void main() {
#if PASS == 0
  o_color = Shade(Albedo(), normalize(v_normal), v_toEye);
#else
  o_color = vec4(Albedo().rgb * vec3(0.42, 0.32, 0.34), 1.0);
#endif
}
#endif
