// The weighted sum of the bloom's levels.
#include "Include/Cover"

#ifndef VERTEX
uniform sampler2D _MainTex0;
uniform sampler2D _MainTex1;
uniform sampler2D _MainTex2;
uniform sampler2D _MainTex3;
uniform vec4 coeff;

void main() {
  o_color = coeff.x * texture(_MainTex0, v_uv) + coeff.y * texture(_MainTex1, v_uv) +
            coeff.z * texture(_MainTex2, v_uv) + coeff.w * texture(_MainTex3, v_uv);
}
#endif
