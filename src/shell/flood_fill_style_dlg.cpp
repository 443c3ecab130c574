/*
 * Offers seven brush patterns as radio buttons and previews the chosen one. Each button's group id
 * is its brush style number, so a checked id goes straight to ChoosePattern, which stores it and
 * has the sample image redrawn. The dialog works on its own copy of the style; EditFloodFillStyle
 * writes the global only after OK.
 */
#include "shell/flood_fill_style_dlg.h"

#include "platform/canvas.h"
#include "platform/qt_dialog_util.h"
#include "window/flood_fill.h"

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

    auto* patternBox = Named(new QGroupBox("Fill Pattern", this), "PatternBox");
    Patterns = new QButtonGroup(patternBox);
    auto* column = new QVBoxLayout(patternBox);
    const auto addButton = [&](const char* name, const char* caption, TBrushStyle style) {
        auto* button = Named(new QRadioButton(QString::fromLatin1(caption), patternBox), name);
        // The style number as id lets SetChoice find a button from a style, and the toggle handler
        // a style from a button.
        Patterns->addButton(button, static_cast<int>(style));
        column->addWidget(button);
        return button;
    };
    SolidButton = addButton("ESolid", "Solid", TBrushStyle::Solid);
    addButton("EHorizontal", "Horizontal", TBrushStyle::Horizontal);
    addButton("EVertical", "Vertical", TBrushStyle::Vertical);
    // Forward means rising from left to right ("/"), the canvas's BDiagonal.
    addButton("EFDiagonal", "Forward Diagonal", TBrushStyle::BDiagonal);
    addButton("EBDiagonal", "Backward Diagonal", TBrushStyle::FDiagonal);
    addButton("ECross", "Cross", TBrushStyle::Cross);
    addButton("EDiagCross", "Diagonal Cross", TBrushStyle::DiagCross);

    auto* sampleLabel = Named(new QLabel("Sample", this), "SampleLabel");
    sampleLabel->setAlignment(Qt::AlignCenter);
    SampleView = Named(new QLabel(this), "Sample");
    SampleView->setFrameShape(QFrame::Box);
    SampleView->setAlignment(Qt::AlignCenter);
    sampleLabel->setBuddy(SampleView);

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext);

    auto* sampleColumn = new QVBoxLayout;
    sampleColumn->addStretch();
    sampleColumn->addWidget(sampleLabel);
    sampleColumn->addWidget(SampleView, 0, Qt::AlignHCenter);
    sampleColumn->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(patternBox);
    row->addLayout(sampleColumn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // This needs the buttons and SampleView in place. It runs before the toggle signal is
    // connected, so the first sample is drawn once.
    SetChoice(FloodFillStyle);
    // Moving from one button to another toggles both; only the one that becomes checked carries
    // the new style.
    connect(Patterns, &QButtonGroup::idToggled, this, [this](int style, bool checked) {
        if (checked)
            GuardEvent([&] { ChoosePattern(style); });
    });
}

void TFloodFillStyleDlg::SetChoice(std::uint8_t style)
{
    // The group returns null for a style without a button. Reading the id back from the button
    // below then stores Solid's number, not the unknown one.
    QAbstractButton* button = Patterns->button(style);
    if (!button)
        button = SolidButton;
    button->setChecked(true);
    // Checking a button that is already checked emits no signal, so the choice is stored and drawn
    // directly. When the button does change, the handler has already done the same work and
    // repeating it alters nothing.
    ChoosePattern(Patterns->id(button));
}

void TFloodFillStyleDlg::ChoosePattern(int style)
{
    Chosen = static_cast<std::uint8_t>(style);
    DrawSample();
}

void TFloodFillStyleDlg::DrawSample()
{
    TCanvas canvas(Sample);
    // The image is reused for every choice, so it is first cleared with a solid white brush. That
    // removes the previous pattern and gives the flood fill the white it is told to work on.
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.SetBrushColor(clWhite);
    canvas.FillRect(Sample.rect());
    canvas.SetBrushStyle(static_cast<TBrushStyle>(Chosen));
    canvas.SetBrushColor(clBlack);
    canvas.FloodFill(1, 1, clWhite);
    // The label shows a pixmap made from the image at this moment, so it must be set again after
    // each drawing.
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
