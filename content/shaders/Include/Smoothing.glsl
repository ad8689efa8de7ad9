// Fast approximate anti-aliasing: where brightness steps, the picture is blurred along the step.

float Brightness(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

// A step counts when it is above `threshold` of the brightest neighbour and above `least`. A greater
// `sharpness` keeps the blur shorter.
vec3 Smoothed(vec2 uv, float sharpness, float threshold, float least) {
  vec2 texel = _MainTex_TexelSize.xy;
  vec3 centre = texture(_MainTex, uv).rgb;
  float lowLeft = Brightness(texture(_MainTex, uv + vec2(-0.5, -0.5) * texel).rgb);
  float lowRight = Brightness(texture(_MainTex, uv + vec2(0.5, -0.5) * texel).rgb);
  float highLeft = Brightness(texture(_MainTex, uv + vec2(-0.5, 0.5) * texel).rgb);
  float highRight = Brightness(texture(_MainTex, uv + vec2(0.5, 0.5) * texel).rgb);
  float brightest = max(max(lowLeft, lowRight), max(highLeft, highRight));
  float darkest = min(min(lowLeft, lowRight), min(highLeft, highRight));
  if (brightest - darkest < max(least, brightest * threshold)) return centre;

  vec2 along = vec2(lowLeft + lowRight - highLeft - highRight, lowRight + highRight - lowLeft - highLeft);
  along = normalize(along + 1e-5);
  vec2 far = clamp(along / (min(abs(along.x), abs(along.y)) * sharpness + 1e-3), -2.0, 2.0) * texel;
  vec2 near = along * 0.5 * texel;
  vec3 narrow = (texture(_MainTex, uv - near).rgb + texture(_MainTex, uv + near).rgb) * 0.5;
  vec3 wide = narrow * 0.5 + (texture(_MainTex, uv - far).rgb + texture(_MainTex, uv + far).rgb) * 0.25;
  float result = Brightness(wide);
  return result < darkest || result > brightest ? narrow : wide;
}
