// A Gaussian blur along `_scaler`, of PAIRS taps to each side on the first level of the bloom. The pass is the
// level: the smaller ones cost little, and get a tap more each.
#include "Include/Cover"
#pragma passes 4

#ifndef VERTEX
uniform vec2 _scaler;

void main() {
  const int kPairs = PAIRS + PASS;
  vec2 texel = _scaler * _MainTex_TexelSize.xy;
  vec4 sum = vec4(0.0);
  float total = 0.0;
  for (int i = 0; i < kPairs; ++i) {
    float reach = 2.0 * float(i) + 0.75;
    float weight = exp(-0.5 * reach * reach / float(kPairs * kPairs));
    sum += weight * (texture(_MainTex, v_uv - texel * reach) + texture(_MainTex, v_uv + texel * reach));
    total += 2.0 * weight;
  }
  o_color = sum / total;
}
#endif
