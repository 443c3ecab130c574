// One window kind using another: the folder order check must refuse it.
#include "graph2d/func_2d_win.h"
