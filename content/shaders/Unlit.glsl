// A colour as it is: for what glows, and for what has its light baked in.
#include "Include/Surface"
#include "Include/Albedo"

#ifdef VERTEX
void main() {
  PassAlbedo();
  gl_Position = u_viewProjection * WorldPosition();
}
#else
void main() { o_color = Albedo(); }
#endif
