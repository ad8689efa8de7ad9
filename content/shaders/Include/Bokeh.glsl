// Gathers the corners of a hexagon. Bright taps count for more, which gives highlights their shape.

uniform vec4 blurScale;  // the hexagon's size in x and y; in w, how much more bright taps count
uniform vec2 dofScatter1;
uniform vec2 dofScatter2;
uniform vec2 dofScatter3;
uniform vec2 dofScatter4;
uniform vec2 dofScatter5;
uniform vec2 dofScatter6;

// The colour times its weight, and the weight. What is sharp, with an alpha of 0, does not bleed.
vec4 Tap(vec2 corner, float size) {
  vec4 tap = texture(_MainTex, v_uv + corner * blurScale.xy * size);
  float brightness = dot(tap.rgb, vec3(0.3, 0.59, 0.11));
  return vec4(tap.rgb, 1.0) * (1.0 + blurScale.w * brightness * brightness) * (tap.a + 0.01);
}

// Two taps towards each corner, so that a wide blur shows no copies of what it spreads.
vec3 Scattered(float size) {
  vec4 sum = Tap(vec2(0.0), size);
  for (int ring = 1; ring <= 2; ++ring) {
    float reach = size * float(ring) / 2.0;
    sum += Tap(dofScatter1, reach) + Tap(dofScatter2, reach) + Tap(dofScatter3, reach) + Tap(dofScatter4, reach) +
           Tap(dofScatter5, reach) + Tap(dofScatter6, reach);
  }
  return sum.rgb / sum.a;
}
