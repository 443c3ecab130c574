#pragma once

// The dialogs of the 2D Cartesian and polar windows and their functions,
// behind an interface so that the core stays free of widgets: the GUI
// installs the real dialogs, tests script them.

#include "platform/font.h"

namespace curvex {

class TFunc2DObj;
class TPolarFuncObj;
struct TSettings2D;
struct TSettingsPolar;

class TDialogs2D {
public:
    virtual ~TDialogs2D() = default;
    // The add (addMode) or modify dialog of a curve; true for OK, which has
    // stored the fields in object.
    virtual bool EditFunction(TFunc2DObj& object, bool addMode) = 0;
    // The settings dialog; true for OK, which has stored settings and font.
    virtual bool EditSettings(TSettings2D& settings, TFontSpec& labelFont) = 0;
    // The same two for a polar curve and a polar window's settings.
    virtual bool EditPolarFunction(TPolarFuncObj& object, bool addMode) = 0;
    virtual bool EditPolarSettings(TSettingsPolar& settings, TFontSpec& labelFont) = 0;
};

// The installed dialogs; without any, every dialog is cancelled.
TDialogs2D& Dialogs2D();
TDialogs2D* SetDialogs2D(TDialogs2D* dialogs);

} // namespace curvex
