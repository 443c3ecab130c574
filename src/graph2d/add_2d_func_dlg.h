#pragma once

#include "graph2d/func_2d_obj.h"
#include "platform/add_func_dlg.h"

class QCheckBox;
class QLineEdit;
class QScrollBar;

namespace curvex {

class TColorSample;

// The add and modify dialog of a 2D curve. It checks its fields when closed
// with OK and stays open, with a message, on the first one that fails.
class TAdd2DFuncDlg : public TAddFuncDlg {
    Q_OBJECT
public:
    static constexpr int HelpContext = 1005;
    TAdd2DFuncDlg(TFunc2DObj& object, bool addMode, QWidget* parent = nullptr);

private:
    bool StoreFields() override;

    TFunc2DObj& Object;
    QLineEdit* DefinitionEdit;
    QLineEdit* LoBoundEdit;
    QLineEdit* HiBoundEdit;
    QCheckBox* AsymptoteFixCheck;
    TColorSample* ColorSample;
    QScrollBar* LineWidthBar;
};

// Runs the dialog on object; true when confirmed with OK, the object then
// holding the accepted values. Installed as the objects' dialog by the GUI.
bool RunAdd2DFuncDialog(TFunc2DObj& object, bool addMode);

} // namespace curvex
