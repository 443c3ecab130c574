// A core file that reaches a widget header through a header of its own.
#include "widget_header.h"
