// Pass 0 puts the circle of confusion into the alpha, pass 1 blurs by it, and pass 2 shows it.
#include "Include/Cover"
#pragma passes 3

#ifndef VERTEX
#include "Include/Bokeh"

uniform highp sampler2D _CameraDepthTexture;
uniform vec2 _CameraClip;
uniform vec4 _CurveParams;  // the foreground's share, the sharp depth, the blur's growth, the focus from 0 to 1

float CircleOfConfusion() {
  float near = _CameraClip.x;
  float far = _CameraClip.y;
  float depth = near * far / (far - texture(_CameraDepthTexture, v_uv).r * (far - near));
  float behind = depth - _CurveParams.w * far;
  float circle = max(abs(behind) - 0.5 * _CurveParams.y, 0.0) / depth * _CurveParams.z;
  return min(circle, 1.0) * (behind < 0.0 ? _CurveParams.x : 1.0);
}

void main() {
  vec4 centre = texture(_MainTex, v_uv);
#if PASS == 0
  o_color = vec4(centre.rgb, CircleOfConfusion());
#elif PASS == 1
  o_color = vec4(Scattered(centre.a), centre.a);
#else
  o_color = vec4(centre.aaa, 1.0);
#endif
}
#endif
