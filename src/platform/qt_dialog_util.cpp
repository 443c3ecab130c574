/*
 * Builds the pieces the dialogs share and handles their size and place on the screen. Both
 * MakeOkCancelHelp forms end in MakeDialogButtons, so object names, accept and reject connections
 * and the F1 key are set up in one place. Widgets get the caller's dialog or parent as Qt parent,
 * which then deletes them, so callers don't delete what they are handed.
 */
#include "platform/qt_dialog_util.h"

#include "platform/color_sample_widget.h"
#include "platform/help.h"
#include "platform/spin_edit_widget.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

#include <algorithm>

namespace curvex {

QDialogButtonBox* MakeDialogButtons(QDialog* dialog, QDialogButtonBox::StandardButtons buttons, int helpContext)
{
    auto* box = new QDialogButtonBox(buttons, dialog);
    box->setObjectName("ButtonBox");
    const std::pair<QDialogButtonBox::StandardButton, const char*> names[] = {
        {QDialogButtonBox::Ok, "OKBtn"}, {QDialogButtonBox::Cancel, "CancelBtn"}, {QDialogButtonBox::Help, "HelpBtn"}};
    // button() gives null for a button the row wasn't asked for, so a row without Help simply gets
    // no HelpBtn.
    for (const auto& [which, name] : names)
        if (QPushButton* button = box->button(which))
            button->setObjectName(QString::fromLatin1(name));
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // helpContext is captured by value because the slot runs long after this function has
    // returned.
    QObject::connect(box, &QDialogButtonBox::helpRequested, dialog,
                     [helpContext] { GuardEvent([helpContext] { Help().ShowTopic(helpContext); }); });
    // F1 opens the same page, with or without a Help button.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), dialog);
    f1->setObjectName("HelpKey");
    QObject::connect(f1, &QShortcut::activated, dialog,
                     [helpContext] { GuardEvent([helpContext] { Help().ShowTopic(helpContext); }); });
    return box;
}

void WidenForTitle(QDialog* dialog, QWidget* content)
{
    // The title bar also holds the application name, an icon and three buttons.
    constexpr int TitleBarExtra = 150;
    const QString title =
        dialog->windowTitle() + QStringLiteral(" \u2014 ") + QGuiApplication::applicationDisplayName();
    // Measured from the title as it stands now, so the window title must be set before this call.
    const int wanted = dialog->fontMetrics().horizontalAdvance(title) + TitleBarExtra;
    // The content lies inside the dialog's margins, so both are taken off, the right one counted
    // as wide as the left: with 450 wanted and a margin of 11, content gets at least 428. A larger
    // minimum is kept.
    content->setMinimumWidth(
        std::max(content->minimumWidth(), wanted - 2 * dialog->style()->pixelMetric(QStyle::PM_LayoutLeftMargin)));
}

void CenterOnScreen(QDialog* dialog)
{
    // rect() starts at the dialog's own corner, so the difference is where that corner goes: a 400
    // by 300 dialog on a 1920 by 1080 area at 0,0 moves to 959-199, 539-149, that is 760,390. The
    // size must be final by then.
    if (const QScreen* shown = dialog->screen())
        dialog->move(shown->availableGeometry().center() - dialog->rect().center());
}

namespace {

// Child of the dialog it watches, so it is deleted along with it.
class TCenterWhenShown final : public QObject {
public:
    explicit TCenterWhenShown(QDialog* dialog) : QObject(dialog), Dialog(dialog) { dialog->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Spontaneous show events come from the window system, as when a minimized window is
        // restored; the dialog then stays where the user put it.
        if (watched == Dialog && event->type() == QEvent::Show && !event->spontaneous())
            CenterOnScreen(Dialog);
        return false;
    }

private:
    QDialog* Dialog;
};

} // namespace

void CenterOnScreenWhenShown(QDialog* dialog) { new TCenterWhenShown(dialog); }

QDialogButtonBox* MakeOkCancelHelp(QDialog* dialog, int helpContext)
{
    return MakeDialogButtons(dialog, QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help,
                             helpContext);
}

QDialogButtonBox* MakeOkCancelHelp(QDialog* dialog, int helpContext, QPushButton*& ok, QPushButton*& cancel,
                                   QPushButton*& help)
{
    QDialogButtonBox* buttons = MakeOkCancelHelp(dialog, helpContext);
    ok = buttons->button(QDialogButtonBox::Ok);
    cancel = buttons->button(QDialogButtonBox::Cancel);
    help = buttons->button(QDialogButtonBox::Help);
    return buttons;
}

std::string Latin1(const QLineEdit* edit) { return edit->text().toLatin1().toStdString(); }

QLineEdit* MakeLineEdit(const char* name, int maxLength, const std::string& text, QWidget* parent)
{
    auto* edit = Named(new QLineEdit(QString::fromLatin1(text.c_str()), parent), name);
    // Also cuts a text that is already longer than maxLength.
    edit->setMaxLength(maxLength);
    return edit;
}

TSpinEdit* MakeSpinEdit(const char* name, int min, int max, int maxDigits, int value, QWidget* parent)
{
    auto* edit = Named(new TSpinEdit(parent), name);
    // The range comes before the value: a Qt spin box clamps a value to its current range, 0 to 99
    // at first, so 500 set too early would become 99.
    edit->setRange(min, max);
    edit->SetMaxDigits(maxDigits);
    edit->setValue(value);
    return edit;
}

QLabel* MakeCenteredLabel(const char* text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

TColorSample* MakeColorSample(const char* name, TColor color, QWidget* parent)
{
    auto* sample = Named(new TColorSample(parent), name);
    sample->setFixedSize(40, 22);
    sample->SetColor(color);
    return sample;
}

void StopListeningToChildren(QDialog* dialog)
{
    // findChildren also returns nested children. Connections whose receiver or context is dialog
    // go, including those of the button row and F1; those to other objects stay.
    for (QObject* child : dialog->findChildren<QObject*>())
        QObject::disconnect(child, nullptr, dialog, nullptr);
}

} // namespace curvex
