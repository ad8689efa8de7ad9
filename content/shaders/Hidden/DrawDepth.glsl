// Into the distortion map: no bend, and the nearness in blue.
#include "Include/Surface"

VARYING float v_depth;

#ifdef VERTEX
void main() {
  gl_Position = u_viewProjection * WorldPosition();
  v_depth = gl_Position.w;
}
#else
void main() { o_color = vec4(0.5, 0.5, 1.0 / (1.0 + 0.25 * v_depth), 0.0); }
#endif
