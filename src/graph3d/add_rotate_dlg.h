#pragma once

#include "graph3d/rot_func_obj.h"
#include "platform/add_func_dlg.h"

class QLineEdit;
class QRadioButton;

namespace curvex {

class TColorSample;
class TSpinEdit;

// The add and modify dialog of a rotated curve. The close query checks the
// fields and stays open, with a message, on the first one that fails.
class TAddRotateDlg : public TAddFuncDlg {
    Q_OBJECT
public:
    static constexpr int HelpContext = 3005;
    TAddRotateDlg(TRotFuncObj& object, bool addMode, QWidget* parent = nullptr);

private:
    bool StoreFields() override;
    // Runs what leaving the two counts does, for one still being edited.
    void FinishEditing();
    void ChooseColor();

    TRotFuncObj& Object;
    QLineEdit* DefinitionEdit;
    QLineEdit* LoBoundEdit;
    QLineEdit* HiBoundEdit;
    QRadioButton* AboutXButton;
    QRadioButton* AboutYButton;
    QLineEdit* Point1XEdit;
    QLineEdit* Point1YEdit;
    QLineEdit* Point2XEdit;
    QLineEdit* Point2YEdit;
    TSpinEdit* LinesEdit;
    TSpinEdit* LineDetailEdit;
    TSpinEdit* CirclesEdit;
    TSpinEdit* CircleDetailEdit;
    TColorSample* ColorSample;
    QRadioButton* RoundDownButton;
};

// Runs the dialog on object; true when confirmed with OK. Installed as the
// rotated curves' dialog by the GUI.
bool RunAddRotateDialog(TRotFuncObj& object, bool addMode);

} // namespace curvex
