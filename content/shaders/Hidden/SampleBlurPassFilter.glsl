// A short blur along `_scaler`, which is in texels.
#include "Include/Cover"

#ifndef VERTEX
uniform vec2 _scaler;

void main() {
  vec2 reach = _scaler * _MainTex_TexelSize.xy * 1.5;
  o_color = 0.4 * texture(_MainTex, v_uv) + 0.3 * (texture(_MainTex, v_uv - reach) + texture(_MainTex, v_uv + reach));
}
#endif
