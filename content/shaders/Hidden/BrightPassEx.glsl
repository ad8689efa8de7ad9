// Keeps what is bright enough to glow, in its own hue.
#include "Include/Cover"

#ifndef VERTEX
uniform float _Scaler;
uniform float _Threshhold;
uniform float _Daylight;  // 0 to 1: an eye that is used to daylight is dazzled by less of the picture

void main() {
  vec3 color = texture(_MainTex, v_uv).rgb;
  float brightness = 0.5 * max(color.r, max(color.g, color.b)) + 0.5 * dot(color, vec3(0.3, 0.59, 0.11));
  float excess = max(brightness - mix(_Threshhold, 1.0, 0.62 * _Daylight), 0.0) / max(1.0 - _Threshhold, 0.01);
  o_color = vec4(color * excess * _Scaler, 1.0);
}
#endif
