#define PAIRS 2
#include "Include/GaussBlur"
