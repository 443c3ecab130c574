/*
 * Lets the user type the two corners of a bitmap region and gives them back only when they form an
 * ordered region. Each field limits its own coordinate to the bitmap, while accept checks the
 * corners against each other. EditRegion fills the fields, runs the dialog and copies the corners
 * out after OK.
 */
#include "shell/selected_region_dlg.h"

#include "platform/qt_dialog_util.h"
#include "platform/spin_edit_widget.h"
#include "window/flood_fill.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace curvex {
namespace {

// Bitmaps have at most 2000 pixels a side.
constexpr int CornerDigits = 4;

// The field takes a pixel index, so a side of 640 allows 0 to 639. A size of zero or less leaves 0
// as the only value.
TSpinEdit* MakeCornerEdit(const char* name, int size, QWidget* parent)
{
    auto* edit = Named(new TSpinEdit(parent), name);
    edit->setRange(0, std::max(size - 1, 0));
    edit->SetMaxDigits(CornerDigits);
    return edit;
}

// The corner's box: the x and y fields under their labels named xLabelName and yLabelName.
QGroupBox* MakeCornerBox(const char* name, const char* caption, TSpinEdit* xEdit, const char* xLabelName,
                         TSpinEdit* yEdit, const char* yLabelName, QWidget* parent)
{
    auto* box = Named(new QGroupBox(QString::fromLatin1(caption), parent), name);
    // The fields were created as children of the dialog; from here on the box is their parent and
    // owns them.
    xEdit->setParent(box);
    yEdit->setParent(box);
    auto* xLabel = Named(new QLabel("X Pixel", box), xLabelName);
    xLabel->setBuddy(xEdit);
    auto* yLabel = Named(new QLabel("Y Pixel", box), yLabelName);
    yLabel->setBuddy(yEdit);
    auto* fields = new QFormLayout(box);
    fields->addRow(xLabel, xEdit);
    fields->addRow(yLabel, yEdit);
    return box;
}

} // namespace

TSelectedRegionDlg::TSelectedRegionDlg(int bmpWidth, int bmpHeight, QWidget* parent) : QDialog(parent)
{
    setObjectName("SelectedRegionDlg");
    setWindowTitle("Selected Bitmap Region");

    TopXEdit = MakeCornerEdit("ETopX", bmpWidth, this);
    TopYEdit = MakeCornerEdit("ETopY", bmpHeight, this);
    BottomXEdit = MakeCornerEdit("EBottomX", bmpWidth, this);
    BottomYEdit = MakeCornerEdit("EBottomY", bmpHeight, this);
    QGroupBox* topLeftBox =
        MakeCornerBox("TopLeftBox", "Top Left Corner", TopXEdit, "TopXLabel", TopYEdit, "TopYLabel", this);
    QGroupBox* bottomRightBox = MakeCornerBox("BottomRightBox", "Bottom Right Corner", BottomXEdit, "BottomXLabel",
                                              BottomYEdit, "BottomYLabel", this);

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext);

    // This layout starts without a parent; adding it to the dialog's layout below gives it an
    // owner.
    auto* corners = new QHBoxLayout;
    corners->addWidget(topLeftBox);
    corners->addWidget(bottomRightBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(corners);
    layout->addWidget(buttons);
    // The dialog is held at the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The order of the corners is not checked here, only when the dialog is accepted.
void TSelectedRegionDlg::SetCorners(QPoint topLeft, QPoint bottomRight)
{
    TopXEdit->setValue(topLeft.x());
    TopYEdit->setValue(topLeft.y());
    BottomXEdit->setValue(bottomRight.x());
    BottomYEdit->setValue(bottomRight.y());
}

QPoint TSelectedRegionDlg::TopLeft() { return {TopXEdit->Value(), TopYEdit->Value()}; }

QPoint TSelectedRegionDlg::BottomRight() { return {BottomXEdit->Value(), BottomYEdit->Value()}; }

void TSelectedRegionDlg::accept()
{
    GuardEvent([this] {
        // This check needs both corners at once, which the range of a single field cannot express.
        // For a top left of (10, 10) the message asks for a bottom right of at least (15, 15).
        if (IsOrderedRegion(TopLeft(), BottomRight()))
            QDialog::accept();
        else
            ShowError("The Bottom Right (X,Y) Must be At Least 5 Greater Than the Top Left (X,Y)");
    });
}

void TSelectedRegionDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. Centring only on the program's own show keeps the dialog where the user has moved
    // it.
    if (!event->spontaneous())
        CenterOnScreen(this);
}

bool EditRegion(bool& hasRegion, QPoint& topLeft, QPoint& bottomRight, int bmpWidth, int bmpHeight, QWidget* parent)
{
    // Without a given parent the active window takes that part, which keeps the modal dialog above
    // it.
    TSelectedRegionDlg dialog(bmpWidth, bmpHeight, parent ? parent : QApplication::activeWindow());
    if (hasRegion)
        dialog.SetCorners(topLeft, bottomRight);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    hasRegion = true;
    // The dialog is closed by now, but it is a local object, so its fields can still be read.
    topLeft = dialog.TopLeft();
    bottomRight = dialog.BottomRight();
    return true;
}

} // namespace curvex
