// Two folders of one level tied both ways: the folder order check must refuse it.
#include "persist/graph_file.h"
