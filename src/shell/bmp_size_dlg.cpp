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
    edit->SetMaxDigits(4);
    return edit;
}

} // namespace

TBmpSizeDlg::TBmpSizeDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("BmpSizeDlg");
    setWindowTitle("Change Current Window Bitmap Size");

    RangeLabel = new QLabel("Values Must be in (20 <= Size <= 2000)", this);
    RangeLabel->setObjectName("RangeLabel");
    RangeLabel->setAlignment(Qt::AlignCenter);
    WidthEdit = MakeSideEdit("TheBmpWidth", this);
    HeightEdit = MakeSideEdit("TheBmpHeight", this);
    WidthLabel = new QLabel("Bitmap Width", this);
    WidthLabel->setObjectName("WidthLabel");
    WidthLabel->setBuddy(WidthEdit);
    HeightLabel = new QLabel("Bitmap Height", this);
    HeightLabel->setObjectName("HeightLabel");
    HeightLabel->setBuddy(HeightEdit);

    auto* fields = new QFormLayout;
    fields->setFormAlignment(Qt::AlignHCenter | Qt::AlignTop);
    fields->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fields->addRow(WidthLabel, WidthEdit);
    fields->addRow(HeightLabel, HeightEdit);

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext, OKBtn, CancelBtn, HelpBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RangeLabel);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool EditBitmapSize(int& height, int& width, QWidget* parent)
{
    TBmpSizeDlg dialog(parent ? parent : QApplication::activeWindow());
    dialog.HeightEdit->setValue(height);
    dialog.WidthEdit->setValue(width);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const int newHeight = std::clamp(dialog.HeightEdit->Value(), MinBitmapSide, MaxBitmapSide);
    const int newWidth = std::clamp(dialog.WidthEdit->Value(), MinBitmapSide, MaxBitmapSide);
    if (newHeight == height && newWidth == width)
        return false;
    height = newHeight;
    width = newWidth;
    return true;
}

} // namespace curvex
