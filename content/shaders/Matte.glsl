// Softly lit, and takes shadows: for what lies on the floor under the coach.
#include "Include/Surface"
#include "Include/Albedo"
#include "Include/Shadow"

#ifdef VERTEX
void main() {
  vec4 world = WorldPosition();
  PassAlbedo();
  PassShadow(world);
  v_color.rgb *= 0.78 + 0.3 * dot(WorldNormal(), u_toLight) * u_lightColor;
  gl_Position = u_viewProjection * world;
}
#else
void main() { o_color = Albedo() * vec4(Shadow(), 1.0); }
#endif
