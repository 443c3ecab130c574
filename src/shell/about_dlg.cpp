/*
 * Builds the About dialog and runs it until it is closed. The constructor stacks centred labels
 * above an OK button, with the kinds of graph window taken from WindowKinds so that the text
 * follows what the program has.
 */
#include "shell/about_dlg.h"

#include "platform/qt_dialog_util.h"
#include "window/window_kind.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace curvex {
namespace {

constexpr const char* ProductVersion = "0.1";

QLabel* MakeLabel(const QString& text, const char* name, QWidget* parent)
{
    // The parent owns the label and deletes it.
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// What the program draws, from the window kinds it has: "2D Cartesian",
// "2D Cartesian and Polar", "2D Cartesian, Polar and 3D Cartesian".
QString KindList()
{
    QStringList names;
    for (const TWindowKindEntry* kind : WindowKinds())
        names << QString::fromStdString(kind->KindName);
    // Reads on as "in no graph windows" in the sentence the constructor builds.
    if (names.isEmpty())
        return QStringLiteral("no");
    // The last name is taken off first so that it alone gets the "and"; with one name the list is
    // then empty and the name stands by itself.
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName("AboutBox");
    setWindowTitle("About");

    auto* productName = MakeLabel("Curvex", "ProductName", this);
    QFont large = productName->font();
    // A font sized in pixels reports a point size of -1, so whichever unit is set gets doubled: 9
    // points become 18.
    if (large.pointSizeF() > 0)
        large.setPointSizeF(large.pointSizeF() * 2);
    else
        large.setPixelSize(large.pixelSize() * 2);
    large.setBold(true);
    productName->setFont(large);
    auto* version = MakeLabel(QStringLiteral("Version %1").arg(QLatin1String(ProductVersion)), "Version", this);
    auto* comments = MakeLabel(QStringLiteral("Draws graphs of mathematical functions\n"
                                              "in %1 graph windows,\n"
                                              "with labels, fills, printing and a function calculator.")
                                   .arg(KindList()),
                               "Comments", this);
    // QT_VERSION_STR is the version of the headers compiled against, not of the library loaded at
    // run time.
    auto* notice = MakeLabel(QStringLiteral("Built with Qt %1").arg(QLatin1String(QT_VERSION_STR)), "Notice", this);

    QDialogButtonBox* buttons = MakeDialogButtons(this, QDialogButtonBox::Ok, 0);
    buttons->setCenterButtons(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 12);
    layout->setSpacing(8);
    layout->addWidget(productName);
    layout->addWidget(version);
    layout->addSpacing(6);
    layout->addWidget(comments);
    layout->addWidget(notice);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    // Holds the dialog at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ShowAboutBox(QWidget* parent)
{
    // The dialog lives on the stack: exec returns once it is closed, and then it is destroyed with
    // its children.
    TAboutBox dialog(parent);
    dialog.exec();
}

} // namespace curvex
