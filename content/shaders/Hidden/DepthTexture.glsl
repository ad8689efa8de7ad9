// Shows the depth that the distortion map keeps in its blue.
#include "Include/Cover"

#ifndef VERTEX
uniform sampler2D _CameraDepthTexture;

void main() { o_color = vec4(texture(_CameraDepthTexture, v_uv).bbb, 1.0); }
#endif
