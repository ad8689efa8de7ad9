// Keeps what is bright enough to glow, in its own hue.
#include "Include/Cover"

#ifndef VERTEX
uniform float _Scaler;
uniform float _Threshhold;

void main() {
  vec3 color = texture(_MainTex, v_uv).rgb;
  float brightness = 0.5 * max(color.r, max(color.g, color.b)) + 0.5 * dot(color, vec3(0.3, 0.59, 0.11));
  float excess = max(brightness - _Threshhold, 0.0) / max(1.0 - _Threshhold, 0.01);
  o_color = vec4(color * excess * _Scaler, 1.0);
}
#endif
