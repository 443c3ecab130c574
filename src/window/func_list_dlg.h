#pragma once

// The function list editor of the graph windows: modify, delete and reorder
// a window's functions.

#include "window/graph_func_obj.h"

#include <QDialog>

#include <vector>

class QListWidget;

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
    void ModifySelected();
    void DeleteSelected();
    void MoveSelectedUp();
    void MoveSelectedDown();

    // The objects of the remaining lines in their order.
    const std::vector<TGraphFuncObj*>& LineObjects() const { return Lines; }
    // What was done to the lines so far.
    struct TChanges {
        bool Modified = false;
        bool Deleted = false;
        bool Moved = false;
    };
    const TChanges& Changes() const { return Done; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SwapWithNext(int row);

    QListWidget* FunctionListBox;
    std::vector<TGraphFuncObj*> Lines; // the object of each list box line
    TChanges Done;
};

// Runs the editor on list. Modifications are made on the objects and
// reported in modified for OK and Cancel alike; for OK, list takes the new
// order without the deleted objects, which are freed, and deleted and moved
// report what happened. Cancel leaves list as it was and frees nothing.
void EditFunctionList(TFuncList& list, bool& modified, bool& deleted, bool& moved, QWidget* parent = nullptr);

} // namespace curvex
