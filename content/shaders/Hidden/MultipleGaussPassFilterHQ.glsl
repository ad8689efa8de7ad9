#define PAIRS 3
#include "Include/GaussBlur"
