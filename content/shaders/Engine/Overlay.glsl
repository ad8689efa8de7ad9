// The flat triangles over the scene: pass 0 without a texture, pass 1 with one.
#include "Include/Surface"
#pragma passes 2

uniform sampler2D _MainTex;

VARYING vec4 v_color;
VARYING vec2 v_uv;

#ifdef VERTEX
void main() {
  v_color = a_color;
  v_uv = a_uv;
  gl_Position = vec4(a_position.xy * u_targetSize.zw * 2.0 - 1.0, 0.0, 1.0);
}
#else
void main() {
  o_color = v_color;
#if PASS == 1
  o_color *= texture(_MainTex, v_uv);
#endif
}
#endif
