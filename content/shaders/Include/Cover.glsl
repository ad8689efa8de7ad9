// What every shader that covers its whole target begins with. It adds only the fragment stage.

#ifdef VERTEX
out vec2 v_uv;

void main() {
  v_uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(v_uv * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;  // of one texel in x and y; then the width and the height

in vec2 v_uv;
out vec4 o_color;
#endif
