// Any surface as a mirror shows it: its own colour, shaded at the vertices.
#include "Include/Surface"
#include "Include/Albedo"
#pragma default _ShadeColor 1 1 1 1
#pragma default _Brightness 1

uniform vec4 _ShadeColor;
uniform float _Brightness;

#ifdef VERTEX
void main() {
  PassAlbedo();
  v_color.rgb *= _Brightness * mix(_ShadeColor.rgb, vec3(1.0), smoothstep(-0.1, 0.3, dot(WorldNormal(), u_toLight)));
  gl_Position = u_viewProjection * WorldPosition();
}
#else
void main() { o_color = Albedo(); }
#endif
