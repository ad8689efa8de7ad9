// The mean of four by four texels: each tap falls between four.
#include "Include/Cover"

#ifndef VERTEX
uniform vec2 _texelSize;

void main() {
  vec2 across = vec2(_texelSize.x, -_texelSize.y);
  o_color = 0.25 * (texture(_MainTex, v_uv - _texelSize) + texture(_MainTex, v_uv + _texelSize) +
                    texture(_MainTex, v_uv - across) + texture(_MainTex, v_uv + across));
}
#endif
