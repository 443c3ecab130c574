// The shell naming a window kind: the folder order check must refuse it.
#include "graph3d/func_3d_win.h"
