// The other half of the tie.
#include "navigation/zoom_2d.h"
