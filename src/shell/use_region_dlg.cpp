#include "shell/use_region_dlg.h"

#include "platform/qt_dialog_util.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace curvex {

TUseSelectedRectDlg::TUseSelectedRectDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("UseSelectedRectDlg");

    AreaBox = Named(new QGroupBox("Area to Use", this), "AreaBox");
    SelectedButton = Named(new QRadioButton("Selected Rectangle", AreaBox), "SelectedButton");
    AllButton = Named(new QRadioButton("All Bitmap Area", AreaBox), "AllButton");
    SelectedButton->setChecked(true);
    auto* column = new QVBoxLayout(AreaBox);
    column->addWidget(SelectedButton);
    column->addWidget(AllButton);

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext, OKBtn, CancelBtn, HelpBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(AreaBox);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TUseSelectedRectDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        CenterOnScreen(this);
}

bool UseRegionQuery(bool forClipboard, bool& useSelected, QWidget* parent)
{
    TUseSelectedRectDlg dialog(parent ? parent : QApplication::activeWindow());
    dialog.setWindowTitle(forClipboard ? "Area to Paste to Clipboard" : "Area to Save to File");
    if (dialog.exec() != QDialog::Accepted)
        return false;
    useSelected = dialog.SelectedButton->isChecked();
    return true;
}

} // namespace curvex
