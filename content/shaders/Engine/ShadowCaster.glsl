#include "Include/Surface"

#ifdef VERTEX
void main() { gl_Position = u_viewProjection * WorldPosition(); }
#else
void main() { o_color = vec4(1.0); }
#endif
