#pragma once

#include "graph3d/c3d_func_obj.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace curvex {

class TColorSample;
class TSpinEdit;

// Limits a detail field by the line count of the other family: its maximum
// follows MaxWireDetail, a larger value is cut to it, and it is read-only
// while no detail is possible.
void ApplyWireDetailLimit(TSpinEdit* lines, TSpinEdit* detail);

// The add and modify dialog of a 3D surface. The dependent variable chosen in
// the combo names the two variable groups; the close query checks the fields
// and stays open, with a message, on the first one that fails.
class TAdd3DDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 3010;
    TAdd3DDialog(TC3DFuncObj& object, bool addMode, QWidget* parent = nullptr);
    ~TAdd3DDialog() override;

    void accept() override;

    // The dependent variable the dialog shows (vsYZ, vsXZ or vsXY).
    TVarSet DependentVar() const { return DepVar; }
    void SetDependentVar(TVarSet depVar);

    // What leaving each of these controls does.
    void DependentVarExit();
    void Var1LinesExit();
    void Var2LinesExit();

    QComboBox* DependentVarCombo;
    QLineEdit* DefinitionEdit;
    QPushButton* ColorButton;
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
    QRadioButton* DontDrawButton;
    QRadioButton* RoundDownButton;
    QPushButton* OKBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ApplyExits();
    void ChooseColor();

    TC3DFuncObj& Object;
    bool AddMode;
    TVarSet DepVar = TVarSet::vsXZ;
};

// Runs the dialog on object; true when confirmed with OK. Installed as the
// surfaces' dialog by the GUI.
bool RunAdd3DDialog(TC3DFuncObj& object, bool addMode);

} // namespace curvex
