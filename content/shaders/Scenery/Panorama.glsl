// A hole through which the far distance is seen. The picture is one side of a box around the eye, twice as wide
// as it is high, and stands for all four.
#include "Include/Surface"

uniform sampler2D _Panorama;

VARYING vec3 v_sight;

#ifdef VERTEX
void main() {
  vec4 world = WorldPosition();
  v_sight = world.xyz - u_eye;
  gl_Position = u_viewProjection * world;
}
#else
void main() {
  vec3 sight = abs(v_sight.x) > abs(v_sight.z) ? vec3(-v_sight.z, v_sight.yx) : v_sight;
  o_color = textureLod(_Panorama, 0.5 + vec2(0.5 * sight.x / sight.z, -sight.y / abs(sight.z)), 0.0);
}
#endif
