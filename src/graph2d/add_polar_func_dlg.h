#pragma once

#include "graph2d/polar_func_obj.h"
#include "platform/add_func_dlg.h"

class QLineEdit;
class QScrollBar;

namespace curvex {

class TColorSample;
class TSpinEdit;

// The add and modify dialog of a polar curve. It checks its fields when
// closed with OK and stays open, with a message, on the first one that fails.
class TAddPolarFuncDlg : public TAddFuncDlg {
    Q_OBJECT
public:
    static constexpr int HelpContext = 2010;
    TAddPolarFuncDlg(TPolarFuncObj& object, bool addMode, QWidget* parent = nullptr);

private:
    bool StoreFields() override;

    TPolarFuncObj& Object;
    QLineEdit* DefinitionEdit;
    QLineEdit* LoBoundEdit;
    QLineEdit* HiBoundEdit;
    TSpinEdit* SamplesEdit;
    TColorSample* ColorSample;
    QScrollBar* LineWidthBar;
};

// Runs the dialog on object; true when confirmed with OK, the object then
// holding the accepted values. Installed as the objects' dialog by the GUI.
bool RunAddPolarFuncDialog(TPolarFuncObj& object, bool addMode);

} // namespace curvex
