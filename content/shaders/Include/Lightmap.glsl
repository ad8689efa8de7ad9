// For flat scenery whose texture holds its light. White there is brighter than the surface's own colour, which
// leaves room for sunshine.
#include "Include/Surface"
#include "Include/Albedo"
#pragma default _Brightness 1.5

uniform float _Brightness;
