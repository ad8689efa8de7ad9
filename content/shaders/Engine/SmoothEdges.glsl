#include "Include/Cover"

#ifndef VERTEX
#include "Include/Smoothing"

void main() { o_color = vec4(Smoothed(v_uv, 4.0, 0.06, 0.03), 1.0); }
#endif
