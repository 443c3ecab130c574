#pragma once

// The function list editor of the graph windows: modify, delete and reorder
// a window's functions.

#include "window/graph_func_obj.h"

#include <QDialog>

#include <vector>

class QDialogButtonBox;
class QListWidget;
class QPushButton;
class QToolButton;

class QKeyEvent;

namespace curvex {

class TFuncListDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 4005;

    // One line per object of list, in order; the first line is selected. The
    // dialog neither owns nor frees the objects.
    explicit TFuncListDlg(const TFuncList& list, QWidget* parent = nullptr);
    ~TFuncListDlg() override;

    // The selected line's index, or -1.
    int SelectedRow() const;
    // Each runs on the selected line and does nothing without one.
    void ModifyButtonClick();
    void DeleteButtonClick();
    void MoveUpClick();
    void MoveDownClick();

    // The objects of the remaining lines in their order.
    const std::vector<TGraphFuncObj*>& LineObjects() const { return Lines; }
    bool Modified = false;
    bool Deleted = false;
    bool Moved = false;

    QListWidget* FunctionListBox;
    QWidget* UpDownButtons;
    QToolButton* UpButton;
    QToolButton* DownButton;
    QPushButton* ModifyButton;
    QPushButton* DeleteButton;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LayOut(QDialogButtonBox* buttons);
    void ConnectButtons();
    void SwapWithNext(int row);

    std::vector<TGraphFuncObj*> Lines; // the object of each list box line
};

// Runs the editor on list. Modifications are made on the objects and
// reported in modified for OK and Cancel alike; for OK, list takes the new
// order without the deleted objects, which are freed, and deleted and moved
// report what happened. Cancel leaves list as it was and frees nothing.
void EditFunctionList(TFuncList& list, bool& modified, bool& deleted, bool& moved, QWidget* parent = nullptr);

} // namespace curvex
