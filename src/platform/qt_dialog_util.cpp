#include "platform/qt_dialog_util.h"

#include <QDialog>
#include <QScreen>

#include "platform/help.h"

#include <QDialog>
#include <QPushButton>

namespace curvex {

QDialogButtonBox* MakeDialogButtons(QDialog* dialog, QDialogButtonBox::StandardButtons buttons, int helpContext)
{
    auto* box = new QDialogButtonBox(buttons, dialog);
    box->setObjectName("ButtonBox");
    const std::pair<QDialogButtonBox::StandardButton, const char*> names[] = {
        {QDialogButtonBox::Ok, "OKBtn"}, {QDialogButtonBox::Cancel, "CancelBtn"}, {QDialogButtonBox::Help, "HelpBtn"}};
    for (const auto& [which, name] : names)
        if (QPushButton* button = box->button(which))
            button->setObjectName(QString::fromLatin1(name));
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(box, &QDialogButtonBox::helpRequested, dialog,
                     [helpContext] { GuardEvent([helpContext] { Help().ShowTopic(helpContext); }); });
    return box;
}

void CenterOnScreen(QDialog* dialog)
{
    if (const QScreen* shown = dialog->screen())
        dialog->move(shown->availableGeometry().center() - dialog->rect().center());
}

QDialogButtonBox* MakeOkCancelHelp(QDialog* dialog, int helpContext, QPushButton*& ok, QPushButton*& cancel,
                                   QPushButton*& help)
{
    QDialogButtonBox* buttons = MakeDialogButtons(
        dialog, QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, helpContext);
    ok = buttons->button(QDialogButtonBox::Ok);
    cancel = buttons->button(QDialogButtonBox::Cancel);
    help = buttons->button(QDialogButtonBox::Help);
    return buttons;
}

void StopListeningToChildren(QDialog* dialog)
{
    for (QObject* child : dialog->findChildren<QObject*>())
        QObject::disconnect(child, nullptr, dialog, nullptr);
}

} // namespace curvex
