#pragma once

// The dialogs of the 3D windows and their functions, behind an interface so that the core stays
// free of widgets: the GUI installs the real dialogs, tests script them.

#include "platform/font.h"

namespace curvex {

class TC3DFuncObj;
class TRotFuncObj;
struct TSettings3D;

class TDialogs3D {
public:
    virtual ~TDialogs3D() = default;
    // The add (addMode) or modify dialog of a surface; true for OK, which has
    // stored the fields in object.
    virtual bool EditSurface(TC3DFuncObj& object, bool addMode) = 0;
    // The same for a rotated curve.
    virtual bool EditRotated(TRotFuncObj& object, bool addMode) = 0;
    // The settings dialog; true for OK, which has stored settings and font.
    virtual bool EditSettings(TSettings3D& settings, TFontSpec& labelFont) = 0;
};

// The installed dialogs; without any, every dialog is cancelled.
TDialogs3D& Dialogs3D();
TDialogs3D* SetDialogs3D(TDialogs3D* dialogs);

} // namespace curvex
