/*
 * Shows a window's functions as lines to modify, delete and reorder, while the caller's list keeps
 * its order and objects until OK. The dialog holds plain pointers in a vector parallel to the list
 * box rows; each edit changes both, so one row number is valid in either. After OK,
 * EditFunctionList moves the owning pointers into a new list in the dialog's order. Modifications
 * go straight into the objects, which is why they outlast Cancel.
 */
#include "window/func_list_dlg.h"

#include "platform/qt_dialog_util.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace curvex {
namespace {

QString LineText(const TGraphFuncObj& object) { return QString::fromLatin1(object.GetDescription().c_str()); }

QToolButton* MakeArrow(const char* name, Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = Named(new QToolButton(parent), name);
    button->setArrowType(arrow);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

// Calls slot with the exceptions kept inside.
template <class Sender, class Signal>
void ConnectGuarded(Sender* sender, Signal signal, TFuncListDlg* dialog, void (TFuncListDlg::*slot)())
{
    // The dialog is the context object, so Qt drops the connection when it is destroyed and the
    // captured pointer is not used after that. The lambda takes no arguments, which lets signals
    // with different parameters share it.
    QObject::connect(sender, signal, dialog, [dialog, slot] { GuardEvent([&] { (dialog->*slot)(); }); });
}

} // namespace

TFuncListDlg::TFuncListDlg(const TFuncList& list, QWidget* parent) : QDialog(parent)
{
    setObjectName("FuncListDlg");
    setWindowTitle("Edit Function List");
    CenterOnScreenWhenShown(this);

    FunctionListBox = Named(new QListWidget(this), "FListBox");
    FunctionListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    FunctionListBox->setMinimumSize(440, 220);
    auto* upDownButtons = Named(new QWidget(this), "SpinButton1");
    QToolButton* upButton = MakeArrow("UpButton", Qt::UpArrow, upDownButtons);
    QToolButton* downButton = MakeArrow("DownButton", Qt::DownArrow, upDownButtons);
    auto* modifyButton = Named(new QPushButton("&Modify", this), "ModifyButton");
    auto* deleteButton = Named(new QPushButton("Delete", this), "DeleteButton");

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext);

    // [list box          ] [Modify]
    // [                  ] [Delete]
    // [                  ] [ ^ ]
    // [                  ] [ v ]
    //          [OK] [Cancel] [Help]
    auto* arrows = new QVBoxLayout(upDownButtons);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(upButton);
    arrows->addWidget(downButton);
    auto* side = new QVBoxLayout;
    side->addWidget(modifyButton);
    side->addWidget(deleteButton);
    side->addSpacing(12);
    side->addWidget(upDownButtons);
    side->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(FunctionListBox, 0, 0);
    grid->addLayout(side, 0, 1);
    grid->addWidget(buttons, 1, 0, 1, 2);
    // Ties the dialog to the layout's size hint, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    ConnectGuarded(modifyButton, &QPushButton::clicked, this, &TFuncListDlg::ModifySelected);
    ConnectGuarded(FunctionListBox, &QListWidget::itemDoubleClicked, this, &TFuncListDlg::ModifySelected);
    ConnectGuarded(deleteButton, &QPushButton::clicked, this, &TFuncListDlg::DeleteSelected);
    ConnectGuarded(upButton, &QToolButton::clicked, this, &TFuncListDlg::MoveSelectedUp);
    ConnectGuarded(downButton, &QToolButton::clicked, this, &TFuncListDlg::MoveSelectedDown);

    // Only raw pointers are kept, so the caller's list must keep its objects alive as long as the
    // dialog is in use.
    for (const auto& object : list) {
        Lines.push_back(object.get());
        FunctionListBox->addItem(LineText(*object));
    }
    if (!Lines.empty())
        FunctionListBox->setCurrentRow(0);
}

TFuncListDlg::~TFuncListDlg() = default;

// The Del key anywhere in the dialog: no control here takes it for itself.
void TFuncListDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        GuardEvent([this] { DeleteSelected(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

int TFuncListDlg::SelectedRow() const
{
    // The current item can be unselected, for instance after a Ctrl+click on it; the extra test
    // keeps the commands from acting on a line that is not highlighted.
    const QListWidgetItem* item = FunctionListBox->currentItem();
    return item && item->isSelected() ? FunctionListBox->row(item) : -1;
}

void TFuncListDlg::ModifySelected()
{
    const int row = SelectedRow();
    // The row is tested first because -1 must not index Lines. A dialog that returns false leaves
    // the Modified flag alone.
    if (row < 0 || !Lines[row]->RunModifyDialog())
        return;
    Done.Modified = true;
    FunctionListBox->item(row)->setText(LineText(*Lines[row]));
    FunctionListBox->setCurrentRow(row);
}

void TFuncListDlg::DeleteSelected()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    Done.Deleted = true;
    Lines.erase(Lines.begin() + row);
    // takeItem hands the item to the caller, hence the delete. The function object itself is not
    // freed here, so Cancel can still keep it.
    delete FunctionListBox->takeItem(row);
    // Selects the line that moved into the gap, or the new last one: after deleting row 4 of five
    // lines, min(4, 4 - 1) gives row 3.
    if (!Lines.empty())
        FunctionListBox->setCurrentRow(std::min(row, static_cast<int>(Lines.size()) - 1));
}

void TFuncListDlg::MoveSelectedUp()
{
    const int row = SelectedRow();
    if (row > 0) {
        SwapWithNext(row - 1);
        FunctionListBox->setCurrentRow(row - 1);
    }
}

void TFuncListDlg::MoveSelectedDown()
{
    const int row = SelectedRow();
    if (row >= 0 && row + 1 < static_cast<int>(Lines.size())) {
        SwapWithNext(row);
        FunctionListBox->setCurrentRow(row + 1);
    }
}

void TFuncListDlg::SwapWithNext(int row)
{
    Done.Moved = true;
    std::swap(Lines[row], Lines[row + 1]);
    // The inner takeItem runs first, so the lower line is out of the box before it goes in above:
    // with A, B and row 0, B leaves row 1 and enters at row 0.
    FunctionListBox->insertItem(row, FunctionListBox->takeItem(row + 1));
}

void EditFunctionList(TFuncList& list, bool& modified, bool& deleted, bool& moved, QWidget* parent)
{
    modified = deleted = moved = false;
    TFuncListDlg dialog(list, parent ? parent : QApplication::activeWindow());
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    const TFuncListDlg::TChanges& changes = dialog.Changes();
    modified = changes.Modified;
    if (!confirmed || !(changes.Deleted || changes.Moved))
        return;
    deleted = changes.Deleted;
    moved = changes.Moved;
    TFuncList rebuilt;
    // Room is made before any pointer is moved, so a failed allocation here leaves the list whole.
    rebuilt.reserve(dialog.LineObjects().size());
    for (TGraphFuncObj* object : dialog.LineObjects()) {
        // Objects are found by address; a slot already moved from holds null and does not match
        // again.
        const auto found =
            std::find_if(list.begin(), list.end(), [object](const auto& p) { return p.get() == object; });
        if (found != list.end())
            rebuilt.push_back(std::move(*found));
    }
    // What is left in the old list are the deleted objects; they go with it.
    list.swap(rebuilt);
}

} // namespace curvex
