/*
 * Lays out and runs the shared part of the add and modify dialogs. LayOutRows must run before the
 * dialog is shown, because it sets the FirstField and OkButton pointers that showEvent uses.
 */
#include "platform/add_func_dlg.h"

#include "platform/event_guard.h"
#include "platform/prompt.h"
#include "platform/qt_dialog_util.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace curvex {

TAddFuncDlg::TAddFuncDlg(const char* name, const char* addTitle, const char* modifyTitle, bool addMode, QWidget* parent)
    : QDialog(parent), AddMode(addMode)
{
    setObjectName(name);
    setWindowTitle(addMode ? addTitle : modifyTitle);
}

TAddFuncDlg::~TAddFuncDlg() { StopListeningToChildren(this); }

void TAddFuncDlg::LayOutRows(std::initializer_list<TRow> rows, int helpContext, QWidget* firstField)
{
    QDialogButtonBox* buttons = MakeOkCancelHelp(this, helpContext);
    OkButton = buttons->button(QDialogButtonBox::Ok);
    FirstField = firstField;
    auto* layout = new QVBoxLayout(this);
    for (const TRow& row : rows) {
        // TRow's constructors set one of the two pointers, so a null Layout means the row is a
        // widget.
        if (row.Layout)
            layout->addLayout(row.Layout);
        else
            layout->addWidget(row.Widget);
    }
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TAddFuncDlg::RefuseField(const std::string& message, QWidget* field)
{
    ShowError(message);
    // The focus moves after the message, so the user returns to the refused field.
    field->setFocus();
}

void TAddFuncDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    (AddMode ? FirstField : OkButton)->setFocus();
}

void TAddFuncDlg::accept()
{
    GuardEvent([this] {
        if (StoreFields())
            QDialog::accept();
    });
}

} // namespace curvex
