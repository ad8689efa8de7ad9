// One cell of a grid of drawings, counted from 1, row by row from the top left.
#include "Include/Surface"
#pragma blend Alpha
#pragma default _SizeX 1
#pragma default _SizeY 1
#pragma default _Index 1

uniform sampler2D _MainTex;
uniform float _SizeX;
uniform float _SizeY;
uniform float _Index;

VARYING vec2 v_cellUv;

#ifdef VERTEX
void main() {
  float cell = clamp(floor(_Index), 1.0, _SizeX * _SizeY) - 1.0;
  float row = floor((cell + 0.5) / _SizeX);
  v_cellUv = (vec2(cell - row * _SizeX, row) + a_uv) / vec2(_SizeX, _SizeY);
  gl_Position = u_viewProjection * WorldPosition();
}
#else
void main() { o_color = texture(_MainTex, v_cellUv); }
#endif
