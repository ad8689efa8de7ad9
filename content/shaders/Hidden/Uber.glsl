// The last step of the post effect. The pass chooses among smoothing, the lookup table, toning and the mask.
#include "Include/Cover"
#pragma passes 14
#pragma keywords _RADIAL_BLUR _DISTORTION

#define FXAA (PASS == 1 || PASS == 7 || PASS == 11 || PASS == 13)
#define LOOKUP (PASS == 3)
#define SEPIA (PASS == 6 || PASS == 7 || PASS == 12 || PASS == 13)
#define MASK (PASS == 4 || PASS == 11 || PASS == 12 || PASS == 13)

#ifndef VERTEX
#include "Include/Smoothing"

uniform sampler2D _MainTex1;  // the bloom
uniform vec2 coeff;           // its share on bright and on dark pixels
uniform float constrast;
uniform float exposure;
uniform float _EdgeSharpness;
uniform float _EdgeThreshold;
uniform float _EdgeThresholdMin;
uniform sampler2D _DistortionTex;
uniform sampler2D _RadialBlurTex;
uniform vec4 _RadialBlurParam;
uniform sampler2D _LutTex;
uniform float _ScaleRG;
uniform float _Offset;
uniform float _Dim;
uniform float _InvG;
uniform vec4 _SepiaColor;
uniform sampler2D _SepiaColorMaskTex;
uniform sampler2D _AlphaTex;
uniform sampler2D _AlphaGaussTex;

// Masks are pictures, whose rows run from the top.
float MaskAt(sampler2D mask) { return texture(mask, vec2(v_uv.x, 1.0 - v_uv.y)).r; }

vec3 Scene(vec2 uv) {
#if FXAA
  vec3 color = Smoothed(uv, _EdgeSharpness, _EdgeThreshold, _EdgeThresholdMin);
#else
  vec3 color = texture(_MainTex, uv).rgb;
#endif
#ifdef _RADIAL_BLUR
  vec2 inward = _RadialBlurParam.xy - uv;
  float beyond = max(1.0 - _RadialBlurParam.w / max(length(inward), 1e-4), 0.0);
  vec2 stride = inward * beyond * _RadialBlurParam.z * MaskAt(_RadialBlurTex) * 0.04;
  for (int i = 1; i < 8; ++i) color += texture(_MainTex, uv + stride * float(i)).rgb;
  color /= 8.0;
#endif
  return color;
}

// Contrast deepens the colours and the middle tones, most of all in the corners. White stays white.
vec3 Graded(vec3 color) {
  float depth = constrast - 1.0;
  vec2 fromCentre = v_uv - 0.5;
  color = mix(vec3(Brightness(color)), color, 1.0 + 0.05 * depth);
  color = clamp(color * exposure / 13.0, 0.0, 1.0);
  return color + depth * color * (1.0 - color) * (0.4 * color - 0.22 - 0.7 * dot(fromCentre, fromCentre));
}

vec3 LookedUp(vec3 color) {
  vec2 inSlice = color.rg * _ScaleRG + _Offset;
  inSlice.y = mix(inSlice.y, 1.0 - inSlice.y, _InvG);
  float slice = color.b * (_Dim - 1.0);
  vec3 below = texture(_LutTex, vec2((inSlice.x + floor(slice)) / _Dim, inSlice.y)).rgb;
  vec3 above = texture(_LutTex, vec2((inSlice.x + ceil(slice)) / _Dim, inSlice.y)).rgb;
  return mix(below, above, fract(slice));
}

void main() {
  vec2 uv = v_uv;
#ifdef _DISTORTION
  vec2 bend = texture(_DistortionTex, v_uv).rg - 0.5;
  uv += sign(bend) * max(abs(bend) - 1.0 / 255.0, 0.0) * 0.2;  // a byte cannot hold one half exactly
#endif
  float unmasked = 1.0;
#if MASK
  unmasked = 1.0 - max(MaskAt(_AlphaTex), MaskAt(_AlphaGaussTex));
#endif

  vec3 color = Graded(Scene(uv));
  vec3 glow = texture(_MainTex1, uv).rgb * mix(coeff.y, coeff.x, Brightness(color)) * unmasked;
  color += min(glow, 1.0) * (1.0 - color);  // never past white
#if LOOKUP
  color = LookedUp(color);
#endif
#if SEPIA
  color = mix(color, Brightness(color) * _SepiaColor.rgb, _SepiaColor.a * MaskAt(_SepiaColorMaskTex) * unmasked);
#endif
  o_color = vec4(color, 1.0);
}
#endif
