// Into the distortion map: the picture is bent the way the surface leans, as by glass. It is also the shader to
// give such a surface, on the layer that the main camera leaves out.
#include "Include/Surface"
#pragma tag Distortion
#pragma default _Strength 1

uniform float _Strength;

VARYING vec2 v_lean;
VARYING float v_depth;

#ifdef VERTEX
void main() {
  gl_Position = u_viewProjection * WorldPosition();
  v_lean = (mat3(u_view) * WorldNormal()).xy;
  v_depth = gl_Position.w;
}
#else
void main() { o_color = vec4(0.5 + 0.5 * v_lean * _Strength, 1.0 / (1.0 + 0.25 * v_depth), 1.0); }
#endif
