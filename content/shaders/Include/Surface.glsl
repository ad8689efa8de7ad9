// What every shader of a surface in the scene begins with. Colours are sRGB throughout.

uniform mat4 u_model;
uniform mat4 u_view;
uniform mat4 u_viewProjection;
uniform vec3 u_eye;
uniform vec4 u_targetSize;  // width and height in pixels, and their reciprocals
uniform vec2 u_sampleShift;  // where the picture begins in what it is drawn into: gl_FragCoord less this
uniform vec3 u_toLight;
uniform vec3 u_lightColor;

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;

vec4 WorldPosition() { return u_model * vec4(a_position, 1.0); }
vec3 WorldNormal() { return normalize(mat3(u_model) * a_normal); }
#else
#define VARYING in

out vec4 o_color;
#endif
