#pragma once

#include "graph2d/polar_func_obj.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace curvex {

class TColorSample;
class TSpinEdit;

// The add and modify dialog of a polar curve. It checks its fields when
// closed with OK and stays open, with a message, on the first one that fails.
class TAddPolarFuncDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 2010;
    TAddPolarFuncDlg(TPolarFuncObj& object, bool addMode, QWidget* parent = nullptr);

    void accept() override;

    QLineEdit* DefinitionEdit;
    QLineEdit* LoBoundEdit;
    QLineEdit* HiBoundEdit;
    TSpinEdit* SamplesEdit;
    TColorSample* ColorSample;
    QPushButton* ColorButton;
    QScrollBar* LineWidthBar;
    QLabel* LineWidthLabel;
    QPushButton* OKBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TPolarFuncObj& Object;
    bool AddMode;
};

// Runs the dialog on object; true when confirmed with OK, the object then
// holding the accepted values. Installed as the objects' dialog by the GUI.
bool RunAddPolarFuncDialog(TPolarFuncObj& object, bool addMode);

} // namespace curvex
