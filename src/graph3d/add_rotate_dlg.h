#pragma once

#include "graph3d/rot_func_obj.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace curvex {

class TColorSample;
class TSpinEdit;

// The add and modify dialog of a rotated curve. The close query checks the
// fields and stays open, with a message, on the first one that fails.
class TAddRotateDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 3005;
    TAddRotateDlg(TRotFuncObj& object, bool addMode, QWidget* parent = nullptr);
    ~TAddRotateDlg() override;

    void accept() override;

    // What leaving each of these controls does.
    void LinesExit();
    void CirclesExit();

    QLineEdit* DefinitionEdit;
    QLineEdit* LoBoundEdit;
    QLineEdit* HiBoundEdit;
    QRadioButton* AboutXButton;
    QRadioButton* AboutYButton;
    QRadioButton* AboutLineButton;
    QLineEdit* Point1XEdit;
    QLineEdit* Point1YEdit;
    QLineEdit* Point2XEdit;
    QLineEdit* Point2YEdit;
    TSpinEdit* LinesEdit;
    TSpinEdit* LineDetailEdit;
    TSpinEdit* CirclesEdit;
    TSpinEdit* CircleDetailEdit;
    QPushButton* ColorButton;
    TColorSample* ColorSample;
    QRadioButton* DontDrawButton;
    QRadioButton* RoundDownButton;
    QPushButton* OKBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ApplyExits();
    void ChooseColor();

    TRotFuncObj& Object;
    bool AddMode;
};

// Runs the dialog on object; true when confirmed with OK. Installed as the
// rotated curves' dialog by the GUI.
bool RunAddRotateDialog(TRotFuncObj& object, bool addMode);

} // namespace curvex
