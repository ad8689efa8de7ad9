#include "Include/Lightmap"

#ifdef VERTEX
void main() {
  PassAlbedo();
  v_color.rgb *= _Brightness;
  gl_Position = u_viewProjection * WorldPosition();
}
#else
void main() { o_color = Albedo(); }
#endif
