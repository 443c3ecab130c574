// A lower folder reaching up: the folder order check must refuse it.
#include "graph2d/view_2d.h"
