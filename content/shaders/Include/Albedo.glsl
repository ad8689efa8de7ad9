// A surface's own colour: the material's, times the vertex's, times the texture's if there is one.
#pragma keywords TEXTURED
#pragma default _Color 1 1 1 1

uniform vec4 _Color;
uniform sampler2D _MainTex;

VARYING vec4 v_color;
#ifdef TEXTURED
VARYING vec2 v_uv;
#endif

#ifdef VERTEX
void PassAlbedo() {
  v_color = a_color * _Color;
#ifdef TEXTURED
  v_uv = a_uv;
#endif
}
#else
vec4 Albedo() {
#ifdef TEXTURED
  return v_color * texture(_MainTex, v_uv);
#else
  return v_color;
#endif
}
#endif
