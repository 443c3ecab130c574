#pragma once

#include "graph2d/dialogs_2d.h"

namespace curvex {

// The 2D Cartesian and polar dialogs as the GUI shows them.
class TQtDialogs2D final : public TDialogs2D {
public:
    bool EditFunction(TFunc2DObj& object, bool addMode) override;
    bool EditSettings(TSettings2D& settings, TFontSpec& labelFont) override;
    bool EditPolarFunction(TPolarFuncObj& object, bool addMode) override;
    bool EditPolarSettings(TSettingsPolar& settings, TFontSpec& labelFont) override;
};

} // namespace curvex
