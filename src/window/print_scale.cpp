#include "window/print_scale.h"

namespace curvex {

int PrintScalePercent = 100;

} // namespace curvex
