// A soft drop with a glint.
#include "Include/Surface"
#include "Include/Albedo"
#pragma blend Alpha
#pragma cull Off

VARYING vec2 v_fromCentre;

#ifdef VERTEX
void main() {
  PassAlbedo();
  v_fromCentre = a_uv * 2.0 - 1.0;
  gl_Position = u_viewProjection * WorldPosition();
}
#else
void main() {
  float glint = 1.0 - smoothstep(0.1, 0.45, distance(v_fromCentre, vec2(-0.25)));
  o_color = Albedo() + vec4(vec3(0.3 * glint), 0.0);
  o_color.a *= 1.0 - smoothstep(0.6, 1.0, length(v_fromCentre));
}
#endif
