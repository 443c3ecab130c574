#pragma once

#include "graph3d/dialogs_3d.h"

namespace curvex {

// The 3D dialogs as the GUI shows them.
class TQtDialogs3D final : public TDialogs3D {
public:
    bool EditSurface(TC3DFuncObj& object, bool addMode) override;
    bool EditRotated(TRotFuncObj& object, bool addMode) override;
    bool EditSettings(TSettings3D& settings, TFontSpec& labelFont) override;
};

} // namespace curvex
