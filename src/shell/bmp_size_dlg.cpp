/*
 * Asks for a bitmap's width and height in a modal dialog and hands back a usable size.
 * EditBitmapSize loads the caller's numbers into the two edits, runs the dialog and reads the
 * result through ChosenSize. The caller's variables stay untouched until OK has been pressed and
 * the resulting size is known to differ.
 */
#include "shell/bmp_size_dlg.h"

#include "platform/qt_dialog_util.h"
#include "platform/spin_edit_widget.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace curvex {
namespace {

TSpinEdit* MakeSideEdit(const char* name, QWidget* parent)
{
    auto* edit = new TSpinEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setRange(MinBitmapSide, MaxBitmapSide);
    // Four digits are what the upper limit of 2000 needs, but they also leave room for 2001 to
    // 9999, so the range is still required.
    edit->SetMaxDigits(4);
    return edit;
}

} // namespace

TBmpSizeDlg::TBmpSizeDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("BmpSizeDlg");
    setWindowTitle("Change Current Window Bitmap Size");
    CenterOnScreenWhenShown(this);

    auto* rangeLabel = Named(new QLabel("Values Must be in (20 <= Size <= 2000)", this), "RangeLabel");
    rangeLabel->setAlignment(Qt::AlignCenter);
    WidthEdit = MakeSideEdit("TheBmpWidth", this);
    HeightEdit = MakeSideEdit("TheBmpHeight", this);
    auto* widthLabel = Named(new QLabel("Bitmap Width", this), "WidthLabel");
    widthLabel->setBuddy(WidthEdit);
    auto* heightLabel = Named(new QLabel("Bitmap Height", this), "HeightLabel");
    heightLabel->setBuddy(HeightEdit);

    auto* fields = new QFormLayout;
    fields->setFormAlignment(Qt::AlignHCenter | Qt::AlignTop);
    fields->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fields->addRow(widthLabel, WidthEdit);
    fields->addRow(heightLabel, HeightEdit);

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rangeLabel);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    // The layout holds the dialog at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TBmpSizeDlg::ShowSize(int width, int height)
{
    HeightEdit->setValue(height);
    WidthEdit->setValue(width);
}

QSize TBmpSizeDlg::ChosenSize()
{
    // The result is clamped whatever the edit holds: 5 comes back as 20 and 2500 as 2000.
    const int height = std::clamp(HeightEdit->Value(), MinBitmapSide, MaxBitmapSide);
    const int width = std::clamp(WidthEdit->Value(), MinBitmapSide, MaxBitmapSide);
    return {width, height};
}

bool EditBitmapSize(int& width, int& height, QWidget* parent)
{
    TBmpSizeDlg dialog(parent ? parent : QApplication::activeWindow());
    dialog.ShowSize(width, height);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QSize chosen = dialog.ChosenSize();
    // The clamped size is compared, so a caller that passes a width of 10 gets true on a plain OK,
    // with a width of at least 20 stored.
    if (chosen.height() == height && chosen.width() == width)
        return false;
    width = chosen.width();
    height = chosen.height();
    return true;
}

} // namespace curvex
