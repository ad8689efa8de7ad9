// Coaches and their props.
#include "Include/Toon"

#ifndef VERTEX
vec4 Shade(vec4 albedo, vec3 normal, vec3 toEye) { return vec4(TwoTone(albedo.rgb, normal, toEye), albedo.a); }
#endif
