#define PAIRS 1
#include "Include/GaussBlur"
