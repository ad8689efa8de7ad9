// A polished floor, which mirrors the more the flatter it is seen.
#include "Include/Lightmap"
#include "Include/Shadow"
#pragma keywords _VELMO_REFLECTIVE

uniform sampler2D _Ref;

VARYING float v_mirror;

#ifdef VERTEX
void main() {
  vec4 world = WorldPosition();
  PassAlbedo();
  PassShadow(world);
  v_color.rgb *= _Brightness;
  v_mirror = 0.66 - 0.45 * abs(normalize(u_eye - world.xyz).y);
  gl_Position = u_viewProjection * world;
}
#else
void main() {
  vec3 color = Albedo().rgb * Shadow();
#ifdef _VELMO_REFLECTIVE
  color = mix(color, texture(_Ref, (gl_FragCoord.xy - u_sampleShift) * u_targetSize.zw).rgb, v_mirror);
#endif
  o_color = vec4(color, 1.0);
}
#endif
