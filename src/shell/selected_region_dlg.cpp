#include "shell/selected_region_dlg.h"

#include "window/flood_fill.h"
#include "platform/qt_dialog_util.h"
#include "platform/spin_edit_widget.h"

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

TSpinEdit* MakeCornerEdit(const char* name, int size, QWidget* parent)
{
    auto* edit = Named(new TSpinEdit(parent), name);
    edit->setRange(0, std::max(size - 1, 0));
    edit->SetMaxDigits(CornerDigits);
    return edit;
}

QGroupBox* MakeCornerBox(const char* name, const char* caption, QLabel*& xLabel, TSpinEdit* xEdit, QLabel*& yLabel,
                         TSpinEdit* yEdit, QWidget* parent)
{
    auto* box = Named(new QGroupBox(QString::fromLatin1(caption), parent), name);
    xEdit->setParent(box);
    yEdit->setParent(box);
    xLabel = new QLabel("X Pixel", box);
    xLabel->setBuddy(xEdit);
    yLabel = new QLabel("Y Pixel", box);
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
    TopLeftBox = MakeCornerBox("TopLeftBox", "Top Left Corner", TopXLabel, TopXEdit, TopYLabel, TopYEdit, this);
    BottomRightBox =
        MakeCornerBox("BottomRightBox", "Bottom Right Corner", BottomXLabel, BottomXEdit, BottomYLabel, BottomYEdit, this);
    TopXLabel->setObjectName("TopXLabel");
    TopYLabel->setObjectName("TopYLabel");
    BottomXLabel->setObjectName("BottomXLabel");
    BottomYLabel->setObjectName("BottomYLabel");

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext, OKBtn, CancelBtn, HelpBtn);

    auto* corners = new QHBoxLayout;
    corners->addWidget(TopLeftBox);
    corners->addWidget(BottomRightBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(corners);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TSelectedRegionDlg::SetCorners(QPoint topLeft, QPoint bottomRight)
{
    TopXEdit->setValue(topLeft.x());
    TopYEdit->setValue(topLeft.y());
    BottomXEdit->setValue(bottomRight.x());
    BottomYEdit->setValue(bottomRight.y());
}

QPoint TSelectedRegionDlg::TopLeft()
{
    return {TopXEdit->Value(), TopYEdit->Value()};
}

QPoint TSelectedRegionDlg::BottomRight()
{
    return {BottomXEdit->Value(), BottomYEdit->Value()};
}

void TSelectedRegionDlg::accept()
{
    GuardEvent([this] {
        if (IsOrderedRegion(TopLeft(), BottomRight()))
            QDialog::accept();
        else
            ShowError("The Bottom Right (X,Y) Must be At Least 5 Greater Than the Top Left (X,Y)");
    });
}

void TSelectedRegionDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        CenterOnScreen(this);
}

bool EditRegion(bool& hasRegion, QPoint& topLeft, QPoint& bottomRight, int bmpWidth, int bmpHeight, QWidget* parent)
{
    TSelectedRegionDlg dialog(bmpWidth, bmpHeight, parent ? parent : QApplication::activeWindow());
    if (hasRegion)
        dialog.SetCorners(topLeft, bottomRight);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    hasRegion = true;
    topLeft = dialog.TopLeft();
    bottomRight = dialog.BottomRight();
    return true;
}

} // namespace curvex
