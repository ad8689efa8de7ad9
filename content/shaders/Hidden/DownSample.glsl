// Into half the size, where one tap falls between four texels.
#include "Engine/Copy"
