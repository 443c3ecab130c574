/*
 * Asks through two radio buttons whether to use the selected rectangle or the whole bitmap.
 * UseRegionQuery gives the dialog a caption that fits the purpose and reads the choice only after
 * OK.
 */
#include "shell/use_region_dlg.h"

#include "platform/qt_dialog_util.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace curvex {

TUseRegionDlg::TUseRegionDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("UseSelectedRectDlg");

    auto* areaBox = Named(new QGroupBox("Area to Use", this), "AreaBox");
    SelectedButton = Named(new QRadioButton("Selected Rectangle", areaBox), "SelectedButton");
    auto* allButton = Named(new QRadioButton("All Bitmap Area", areaBox), "AllButton");
    // Radio buttons with the same parent exclude each other, and one is checked from the start, so
    // testing SelectedButton alone settles the choice.
    SelectedButton->setChecked(true);
    auto* column = new QVBoxLayout(areaBox);
    column->addWidget(SelectedButton);
    column->addWidget(allButton);

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(areaBox);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool TUseRegionDlg::SelectedChosen() const { return SelectedButton->isChecked(); }

void TUseRegionDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the program's own show centres the dialog; a restore by the window system leaves it
    // where the user put it.
    if (!event->spontaneous())
        CenterOnScreen(this);
}

bool UseRegionQuery(bool forClipboard, bool& useSelected, QWidget* parent)
{
    TUseRegionDlg dialog(parent ? parent : QApplication::activeWindow());
    dialog.setWindowTitle(forClipboard ? "Area to Paste to Clipboard" : "Area to Save to File");
    if (dialog.exec() != QDialog::Accepted)
        return false;
    useSelected = dialog.SelectedChosen();
    return true;
}

} // namespace curvex
