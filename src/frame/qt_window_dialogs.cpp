/*
 * Passes a graph window's bitmap size request to the dialog function.
 */
#include "frame/qt_window_dialogs.h"

#include "frame/bmp_size_dlg.h"

namespace curvex {

// Without curvex:: the call would find this member and recurse.
bool TQtWindowDialogs::EditBitmapSize(int& height, int& width) { return curvex::EditBitmapSize(height, width); }

} // namespace curvex
