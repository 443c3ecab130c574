/*
 * Edits a label's text in a modal dialog, converting between the caller's Latin-1 string and the
 * Unicode text of the line edit. EditLabelText keeps the text as first shown, runs the dialog,
 * then converts and cuts the result before it decides whether anything changed.
 */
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

    auto* textLabel = Named(new QLabel("Current Text Label", this), "TextLabel");
    TextEdit = Named(new QLineEdit(this), "ETheLabel");
    TextEdit->setMaxLength(EditMaxLength);
    TextEdit->setMinimumWidth(EditMinimumWidth);
    textLabel->setBuddy(TextEdit);

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel);
    layout->addWidget(TextEdit);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TEditTextDlg::ShowText(const std::string& text)
{
    TextEdit->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

QString TEditTextDlg::Text() const { return TextEdit->text(); }

void TEditTextDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window; skipping them keeps the dialog where the user moved it.
    if (!event->spontaneous())
        CenterOnScreen(this);
}

bool EditLabelText(std::string& text, int maxLength, QWidget* parent)
{
    TEditTextDlg dialog(parent ? parent : QApplication::activeWindow());
    dialog.ShowText(text);
    // A text longer than the edit takes arrives cut; that alone is no change.
    const QString shown = dialog.Text();
    if (dialog.exec() != QDialog::Accepted || dialog.Text() == shown)
        return false;
    std::string edited = dialog.Text().toLatin1().toStdString();
    // Taking the smaller size keeps resize from padding with null characters, and a negative
    // maxLength counts as 0.
    edited.resize(std::min(edited.size(), static_cast<std::size_t>(std::max(maxLength, 0))));
    // The cut can undo an edit: with maxLength 3, typing "abcd" over "abc" gives "abc" again,
    // which is no change.
    if (edited == text)
        return false;
    text = std::move(edited);
    return true;
}

} // namespace curvex
