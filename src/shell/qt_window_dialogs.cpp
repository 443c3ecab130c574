/*
 * Connects the dialog interface to the free functions that run the dialogs, passing arguments and
 * answers straight through.
 */
#include "shell/qt_window_dialogs.h"

#include "shell/bmp_size_dlg.h"
#include "shell/edit_text_dlg.h"
#include "shell/selected_region_dlg.h"
#include "shell/use_region_dlg.h"

namespace curvex {

// The curvex:: qualifier is needed here and below: the bare name would find the member itself, not
// the free function.
bool TQtWindowDialogs::EditBitmapSize(int& width, int& height) { return curvex::EditBitmapSize(width, height); }

bool TQtWindowDialogs::EditRegion(bool& hasRegion, QPoint& topLeft, QPoint& bottomRight, int bmpWidth, int bmpHeight)
{
    return curvex::EditRegion(hasRegion, topLeft, bottomRight, bmpWidth, bmpHeight);
}

bool TQtWindowDialogs::UseRegionQuery(bool forClipboard, bool& useSelected)
{
    return curvex::UseRegionQuery(forClipboard, useSelected);
}

bool TQtWindowDialogs::EditLabelText(std::string& text, int maxLength)
{
    return curvex::EditLabelText(text, maxLength);
}

} // namespace curvex
