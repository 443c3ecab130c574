// A core file that uses a widget: the layer check must refuse it.
#include "persist/graph_file.h"

#include <QWidget>
