// Blurs the whole picture.
#include "Include/Cover"

#ifndef VERTEX
#include "Include/Bokeh"

void main() { o_color = vec4(Scattered(1.0), 1.0); }
#endif
