#pragma once

#include "graph3d/c3d_func_obj.h"
#include "platform/add_func_dlg.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace curvex {

class TColorSample;
class TSpinEdit;

// Limits a detail field by the line count of the other family: its maximum
// follows MaxWireDetail, a larger value is cut to it, and it is read-only
// while no detail is possible.
void ApplyWireDetailLimit(TSpinEdit* lines, TSpinEdit* detail);

// A line or detail count field over 0..max showing value.
TSpinEdit* MakeWireCountEdit(const char* name, int max, int value, QWidget* parent);

// The add and modify dialog of a 3D surface. The dependent variable chosen in
// the combo names the two variable groups; the close query checks the fields
// and stays open, with a message, on the first one that fails.
class TAdd3DDlg : public TAddFuncDlg {
    Q_OBJECT
public:
    static constexpr int HelpContext = 3010;
    TAdd3DDlg(TC3DFuncObj& object, bool addMode, QWidget* parent = nullptr);

    // The dependent variable the dialog shows (vsYZ, vsXZ or vsXY).
    TVarSet DependentVar() const { return DepVar; }
    void SetDependentVar(TVarSet depVar);

private:
    bool StoreFields() override;
    // Chooses the dependent variable by the first letter typed in the combo.
    void ReadDependentVarText();
    // Runs what leaving the combo and the line counts does, for one still being edited.
    void FinishEditing();
    void ChooseColor();

    TC3DFuncObj& Object;
    TVarSet DepVar = TVarSet::vsXZ;
    QComboBox* DependentVarCombo;
    QLineEdit* DefinitionEdit;
    TColorSample* ColorSample;
    QGroupBox* Var1GroupBox;
    QLineEdit* Var1LoEdit;
    QLineEdit* Var1HiEdit;
    TSpinEdit* Var1LinesEdit;
    QLabel* Var1LinesLabel;
    TSpinEdit* Var1DetailEdit;
    QGroupBox* Var2GroupBox;
    QLineEdit* Var2LoEdit;
    QLineEdit* Var2HiEdit;
    TSpinEdit* Var2LinesEdit;
    QLabel* Var2LinesLabel;
    TSpinEdit* Var2DetailEdit;
    QRadioButton* RoundDownButton;
};

// Runs the dialog on object; true when confirmed with OK. Installed as the
// surfaces' dialog by the GUI.
bool RunAdd3DDialog(TC3DFuncObj& object, bool addMode);

} // namespace curvex
