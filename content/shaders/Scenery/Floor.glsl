// Takes the coach's shadow, and has a sheen where it is seen at a slant.
#include "Include/Lightmap"
#include "Include/Shadow"

#ifdef VERTEX
void main() {
  vec4 world = WorldPosition();
  PassAlbedo();
  PassShadow(world);
  float slant = 1.0 - abs(normalize(u_eye - world.xyz).y);
  v_color.rgb = mix(v_color.rgb, vec3(0.95), 0.22 * pow(slant, 4.0)) * _Brightness;
  gl_Position = u_viewProjection * world;
}
#else
void main() { o_color = Albedo() * vec4(Shadow(), 1.0); }
#endif
