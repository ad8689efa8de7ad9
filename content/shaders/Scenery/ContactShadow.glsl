// Darkest in the middle of its quad, by as much as the vertices' alpha.
#include "Include/Surface"
#pragma blend Alpha

VARYING vec3 v_spot;  // the place from the centre, and the strength

#ifdef VERTEX
void main() {
  v_spot = vec3(a_uv * 2.0 - 1.0, a_color.a);
  gl_Position = u_viewProjection * WorldPosition();
}
#else
void main() {
  float inside = max(1.0 - dot(v_spot.xy, v_spot.xy), 0.0);
  o_color = vec4(0.08, 0.05, 0.1, v_spot.z * inside * inside);
}
#endif
