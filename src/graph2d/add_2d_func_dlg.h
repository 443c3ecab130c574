#pragma once

#include "graph2d/func_2d_obj.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace curvex {

class TColorSample;

// The add and modify dialog of a 2D curve. It checks its fields when closed
// with OK and stays open, with a message, on the first one that fails.
class TAdd2DFuncDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 1005;
    TAdd2DFuncDlg(TFunc2DObj& object, bool addMode, QWidget* parent = nullptr);

    void accept() override;

    QLineEdit* DefinitionEdit;
    QLineEdit* LoBoundEdit;
    QLineEdit* HiBoundEdit;
    QCheckBox* AsymptoteFixCheck;
    TColorSample* ColorSample;
    QPushButton* ColorButton;
    QScrollBar* LineWidthBar;
    QLabel* LineWidthLabel;
    QPushButton* OKBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TFunc2DObj& Object;
    bool AddMode;
};

// Runs the dialog on object; true when confirmed with OK, the object then
// holding the accepted values. Installed as the objects' dialog by the GUI.
bool RunAdd2DFuncDialog(TFunc2DObj& object, bool addMode);

} // namespace curvex
