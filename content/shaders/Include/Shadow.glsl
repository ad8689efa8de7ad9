// For surfaces on which the main light's shadows fall.
#pragma keywords SHADOWS

#ifdef SHADOWS
uniform mat4 u_shadowMatrix;
uniform sampler2D u_shadowMap;  // how much of the light is blocked, already blurred
uniform float u_shadowStrength;

VARYING vec3 v_shadow;
#endif

#ifdef VERTEX
void PassShadow(vec4 world) {
#ifdef SHADOWS
  v_shadow = (u_shadowMatrix * world).xyz * 0.5 + 0.5;
#endif
}
#else
// Multiplies the surface's colour. Shadows are a little cool, being lit by the sky.
vec3 Shadow() {
#ifdef SHADOWS
  float blocked = texture(u_shadowMap, v_shadow.xy).r * step(0.0, v_shadow.z);
  return 1.0 - blocked * u_shadowStrength * vec3(1.0, 0.98, 0.84);
#else
  return vec3(1.0);
#endif
}
#endif
