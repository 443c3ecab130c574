#include "shell/edit_text_dlg.h"

#include "platform/qt_dialog_util.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace curvex {
namespace {

constexpr int EditMinimumWidth = 360;

} // namespace

TEditTextDlg::TEditTextDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("EditTextDlg");
    setWindowTitle("Edit Label Text");

    TextLabel = Named(new QLabel("Current Text Label", this), "TextLabel");
    TextEdit = Named(new QLineEdit(this), "ETheLabel");
    TextEdit->setMaxLength(EditMaxLength);
    TextEdit->setMinimumWidth(EditMinimumWidth);
    TextLabel->setBuddy(TextEdit);

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext, OKBtn, CancelBtn, HelpBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TextLabel);
    layout->addWidget(TextEdit);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TEditTextDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        CenterOnScreen(this);
}

bool EditLabelText(std::string& text, int maxLength, QWidget* parent)
{
    TEditTextDlg dialog(parent ? parent : QApplication::activeWindow());
    dialog.TextEdit->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    // A text longer than the edit takes arrives cut; that alone is no change.
    const QString shown = dialog.TextEdit->text();
    if (dialog.exec() != QDialog::Accepted || dialog.TextEdit->text() == shown)
        return false;
    std::string edited = dialog.TextEdit->text().toLatin1().toStdString();
    edited.resize(std::min(edited.size(), static_cast<std::size_t>(std::max(maxLength, 0))));
    if (edited == text)
        return false;
    text = std::move(edited);
    return true;
}

} // namespace curvex
