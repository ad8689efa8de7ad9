// Half of a Gaussian blur; each tap falls between two texels and so reads both.
#include "Include/Cover"

#ifndef VERTEX
uniform vec2 _Step;

float Pair(float reach) { return texture(_MainTex, v_uv - _Step * reach).r + texture(_MainTex, v_uv + _Step * reach).r; }

void main() { o_color = vec4(0.32 * Pair(0.67) + 0.18 * Pair(2.35)); }
#endif
