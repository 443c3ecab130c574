#include "shell/flood_fill_style_dlg.h"

#include "window/flood_fill.h"
#include "platform/canvas.h"
#include "platform/qt_dialog_util.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace curvex {

TFloodFillStyleDlg::TFloodFillStyleDlg(QWidget* parent)
    : QDialog(parent), Sample(SampleWidth, SampleHeight, QImage::Format_RGB32)
{
    setObjectName("FloodFillStyleDlg");
    setWindowTitle("Flood Fill Style");

    PatternBox = Named(new QGroupBox("Fill Pattern", this), "PatternBox");
    Patterns = new QButtonGroup(PatternBox);
    auto* column = new QVBoxLayout(PatternBox);
    const auto addButton = [&](const char* name, const char* caption, TBrushStyle style) {
        auto* button = Named(new QRadioButton(QString::fromLatin1(caption), PatternBox), name);
        Patterns->addButton(button, static_cast<int>(style));
        column->addWidget(button);
        return button;
    };
    SolidButton = addButton("ESolid", "Solid", TBrushStyle::Solid);
    HorizontalButton = addButton("EHorizontal", "Horizontal", TBrushStyle::Horizontal);
    VerticalButton = addButton("EVertical", "Vertical", TBrushStyle::Vertical);
    // Forward means rising from left to right ("/"), the canvas's BDiagonal.
    ForwardDiagonalButton = addButton("EFDiagonal", "Forward Diagonal", TBrushStyle::BDiagonal);
    BackwardDiagonalButton = addButton("EBDiagonal", "Backward Diagonal", TBrushStyle::FDiagonal);
    CrossButton = addButton("ECross", "Cross", TBrushStyle::Cross);
    DiagonalCrossButton = addButton("EDiagCross", "Diagonal Cross", TBrushStyle::DiagCross);

    SampleLabel = Named(new QLabel("Sample", this), "SampleLabel");
    SampleLabel->setAlignment(Qt::AlignCenter);
    SampleView = Named(new QLabel(this), "Sample");
    SampleView->setFrameShape(QFrame::Box);
    SampleView->setAlignment(Qt::AlignCenter);
    SampleLabel->setBuddy(SampleView);

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext, OKBtn, CancelBtn, HelpBtn);

    auto* sampleColumn = new QVBoxLayout;
    sampleColumn->addStretch();
    sampleColumn->addWidget(SampleLabel);
    sampleColumn->addWidget(SampleView, 0, Qt::AlignHCenter);
    sampleColumn->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(PatternBox);
    row->addLayout(sampleColumn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    SetChoice(FloodFillStyle);
    connect(Patterns, &QButtonGroup::idToggled, this, [this](int style, bool checked) {
        if (checked)
            GuardEvent([&] { PatternClick(style); });
    });
}

void TFloodFillStyleDlg::SetChoice(std::uint8_t style)
{
    QAbstractButton* button = Patterns->button(style);
    if (!button)
        button = SolidButton;
    button->setChecked(true);
    PatternClick(Patterns->id(button));
}

void TFloodFillStyleDlg::PatternClick(int style)
{
    Chosen = static_cast<std::uint8_t>(style);
    DrawSample();
}

void TFloodFillStyleDlg::DrawSample()
{
    TCanvas canvas(Sample);
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.SetBrushColor(clWhite);
    canvas.FillRect(Sample.rect());
    canvas.SetBrushStyle(static_cast<TBrushStyle>(Chosen));
    canvas.SetBrushColor(clBlack);
    canvas.FloodFill(1, 1, clWhite);
    SampleView->setPixmap(QPixmap::fromImage(Sample));
}

void TFloodFillStyleDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        CenterOnScreen(this);
}

bool EditFloodFillStyle(QWidget* parent)
{
    TFloodFillStyleDlg dialog(parent ? parent : QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    FloodFillStyle = dialog.Choice();
    return true;
}

} // namespace curvex
