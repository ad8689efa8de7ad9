// Puts a picture and its depth back into every sample of the pixels that it covers. The depth is that of one
// sample, moved back by as much as the surface's depth changes across a pixel, so that what lies on the surface,
// such as a shadow, passes the depth test in every sample as it would over the samples' own depths.
#include "Include/Cover"

#ifndef VERTEX
uniform highp sampler2D _Depth;
uniform vec2 u_sampleShift;  // where the picture begins in the samples

float DepthAt(ivec2 texel) { return texelFetch(_Depth, clamp(texel, ivec2(0), textureSize(_Depth, 0) - 1), 0).r; }

void main() {
  ivec2 texel = ivec2(gl_FragCoord.xy - u_sampleShift);
  float depth = DepthAt(texel);
  // The smoother side along each axis, so that an edge beside the pixel does not count.
  float across = min(abs(DepthAt(texel + ivec2(1, 0)) - depth), abs(depth - DepthAt(texel - ivec2(1, 0))));
  float down = min(abs(DepthAt(texel + ivec2(0, 1)) - depth), abs(depth - DepthAt(texel - ivec2(0, 1))));
  o_color = texelFetch(_MainTex, texel, 0);
  gl_FragDepth = min(depth + across + down, 1.0);
}
#endif
