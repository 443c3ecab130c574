#include "graph2d/settings_2d_dlg.h"

#include "engine/compiler.h"
#include "engine/expr_error.h"
#include "graph2d/qt_settings_parts.h"
#include "platform/choosers.h"
#include "platform/color_sample_widget.h"
#include "platform/prompt.h"
#include "platform/qt_dialog_util.h"
#include "platform/spin_edit_widget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <utility>

namespace curvex {

TSettings2DDlg::TSettings2DDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("Settings2DDlg");
    setWindowTitle("2D Cartesian Graph Settings");
    BuildAxisBox();
    BuildBackBox();
    BuildTickBox();
    BuildLabelBox();

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext, OKBtn, CancelBtn, HelpBtn);

    // Axis Properties     | Tick Mark Properties
    // Background Color    | Label Properties
    //                        [OK] [Cancel] [Help]
    auto* grid = new QGridLayout(this);
    grid->addWidget(AxisBox, 0, 0);
    grid->addWidget(TickBox, 0, 1);
    grid->addWidget(BackBox, 1, 0);
    grid->addWidget(LabelBox, 1, 1);
    grid->addWidget(buttons, 2, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    for (const auto& [button, sample] : {std::pair(AxisColorButton, EAxisColorSample),
                                         std::pair(BackColorButton, EBackColorSample),
                                         std::pair(TickMarkColorButton, ETickMarkColorSample)})
        connect(button, &QPushButton::clicked, this,
                [this, sample = sample] { GuardEvent([&] { ChooseSampleColor(sample); }); });
    connect(LabelFontButton, &QPushButton::clicked, this, [this] { GuardEvent([this] { LabelFontButtonClick(); }); });
}

TSettings2DDlg::~TSettings2DDlg() = default;

void TSettings2DDlg::BuildAxisBox()
{
    AxisBox = Named(new QGroupBox("Axis Properties", this), "AxisBox");
    EShowAxisLines = Named(new QCheckBox("Show Axis Lines", AxisBox), "EShowAxisLines");
    AxisColorButton = Named(new QPushButton("Axis Color", AxisBox), "AxisColorButton");
    EAxisColorSample = Named(new TColorSample(AxisBox), "EAxisColorSample");
    AxisWidthCaption = MakeNamedLabel("AxisWidthCaption", "Axis Line Width", AxisBox);
    EAxisWidth = MakeSizeBar("EAxisWidth", AxisBox);
    EAxisWidthLabel = MakeSizeLabel("EAxisWidthLabel", EAxisWidth, AxisBox);
    AxisWidthCaption->setBuddy(EAxisWidth);
    AxisStyleCaption = MakeNamedLabel("AxisStyleCaption", "Axis Line Style", AxisBox);
    AxisStyleGroup = new QButtonGroup(AxisBox);
    AxisStyleGroup->setExclusive(true);
    ASolidPen = AddStyleButton(AxisStyleGroup, 0, "ASolidPen", "Solid Line", AxisBox);
    ADashPen = AddStyleButton(AxisStyleGroup, 1, "ADashPen", "Dash Line", AxisBox);
    ADotPen = AddStyleButton(AxisStyleGroup, 2, "ADotPen", "Dot Line", AxisBox);
    ADashDotPen = AddStyleButton(AxisStyleGroup, 3, "ADashDotPen", "Dash Dot Line", AxisBox);
    ADashDotDotPen = AddStyleButton(AxisStyleGroup, 4, "ADashDotDotPen", "Dash Dot Dot Line", AxisBox);

    auto* column = new QVBoxLayout(AxisBox);
    column->addWidget(EShowAxisLines);
    column->addLayout(Row({AxisColorButton, EAxisColorSample}));
    column->addWidget(AxisWidthCaption);
    column->addLayout(Row({EAxisWidth, EAxisWidthLabel}));
    column->addWidget(AxisStyleCaption);
    column->addLayout(Row({ASolidPen, ADashPen, ADotPen, ADashDotPen, ADashDotDotPen}));
    column->addStretch();
}

void TSettings2DDlg::BuildBackBox()
{
    BackBox = Named(new QGroupBox("Background Color", this), "BackBox");
    BackColorButton = Named(new QPushButton("Color", BackBox), "BackColorButton");
    EBackColorSample = Named(new TColorSample(BackBox), "EBackColorSample");
    auto* column = new QVBoxLayout(BackBox);
    column->addLayout(Row({BackColorButton, EBackColorSample}));
    column->addStretch();
}

void TSettings2DDlg::BuildTickBox()
{
    TickBox = Named(new QGroupBox("Tick Mark Properties", this), "TickBox");
    EShowTickMarks = Named(new QCheckBox("Show Tick Marks", TickBox), "EShowTickMarks");
    TickMarkColorButton = Named(new QPushButton("Color", TickBox), "TickMarkColorButton");
    ETickMarkColorSample = Named(new TColorSample(TickBox), "ETickMarkColorSample");
    IncrementsCaption = MakeNamedLabel("IncrementsCaption", "Increments", TickBox);
    ETickMarkIncrements = Named(new QLineEdit(TickBox), "ETickMarkIncrements");
    ETickMarkIncrements->setMaxLength(MaxSettingsTextLen);
    IncrementsCaption->setBuddy(ETickMarkIncrements);
    TickLengthCaption = MakeNamedLabel("TickLengthCaption", "Tick Mark Length", TickBox);
    ETickMarkLength = MakeSizeBar("ETickMarkLength", TickBox);
    ETMSizeLabel = MakeSizeLabel("ETMSizeLabel", ETickMarkLength, TickBox);
    TickLengthCaption->setBuddy(ETickMarkLength);

    auto* column = new QVBoxLayout(TickBox);
    column->addWidget(EShowTickMarks);
    column->addLayout(Row({TickMarkColorButton, ETickMarkColorSample}));
    auto* increments = new QHBoxLayout;
    increments->addWidget(IncrementsCaption);
    increments->addWidget(ETickMarkIncrements, 1);
    column->addLayout(increments);
    column->addWidget(TickLengthCaption);
    column->addLayout(Row({ETickMarkLength, ETMSizeLabel}));
    column->addStretch();
}

void TSettings2DDlg::BuildLabelBox()
{
    LabelBox = Named(new QGroupBox("Label Properties", this), "LabelBox");
    ELabelTickMarks = Named(new QCheckBox("Show Labels", LabelBox), "ELabelTickMarks");
    DecimalsCaption = MakeNamedLabel("DecimalsCaption", "Decimal Places", LabelBox);
    ELabelDecimalPlaces = Named(new TSpinEdit(LabelBox), "ELabelDecimalPlaces");
    ELabelDecimalPlaces->setRange(0, 8);
    ELabelDecimalPlaces->SetMaxDigits(1);
    DecimalsCaption->setBuddy(ELabelDecimalPlaces);
    LabelFontButton = Named(new QPushButton("Font", LabelBox), "LabelFontButton");

    auto* column = new QVBoxLayout(LabelBox);
    column->addWidget(ELabelTickMarks);
    column->addLayout(Row({DecimalsCaption, ELabelDecimalPlaces}));
    column->addLayout(Row({LabelFontButton}));
    column->addStretch();
}

void TSettings2DDlg::LoadSettings(const TSettings2D& settings, const TFontSpec& labelFont)
{
    EShowAxisLines->setChecked(settings.ShowAxisLines);
    EAxisColorSample->SetColor(settings.AxisColor);
    EAxisWidth->setValue(settings.AxisWidth);
    // A style outside 0..4 presses no button and is stored as solid.
    if (QAbstractButton* style = AxisStyleGroup->button(settings.AxisStyle))
        style->setChecked(true);
    EBackColorSample->SetColor(settings.BackColor);
    EShowTickMarks->setChecked(settings.ShowTickMarks);
    ETickMarkColorSample->SetColor(settings.TickColor);
    ETickMarkIncrements->setText(QString::fromLatin1(settings.TickIncrStr.c_str()));
    TickIncr = settings.TickIncr;
    ETickMarkLength->setValue(settings.TickLength);
    ELabelTickMarks->setChecked(settings.ShowLabels);
    ELabelDecimalPlaces->setValue(settings.LabelDecimals);
    LabelFontCopy = labelFont;
}

void TSettings2DDlg::StoreSettings(TSettings2D& settings, TFontSpec& labelFont) const
{
    settings.ShowAxisLines = EShowAxisLines->isChecked();
    settings.AxisColor = EAxisColorSample->Color();
    settings.AxisWidth = EAxisWidth->value();
    settings.AxisStyle = static_cast<std::uint8_t>(std::max(AxisStyleGroup->checkedId(), 0));
    settings.BackColor = EBackColorSample->Color();
    settings.ShowTickMarks = EShowTickMarks->isChecked();
    settings.TickColor = ETickMarkColorSample->Color();
    settings.TickIncrStr = ToStd(ETickMarkIncrements->text()).substr(0, MaxSettingsTextLen);
    settings.TickIncr = TickIncr;
    settings.TickLength = ETickMarkLength->value();
    settings.ShowLabels = ELabelTickMarks->isChecked();
    settings.LabelDecimals = ELabelDecimalPlaces->Value();
    labelFont = LabelFontCopy;
}

bool TSettings2DDlg::ValidateEntries()
{
    return EvalSettingsValue(ETickMarkIncrements, "Tick Mark Increments", false, "Tick Mark Increments Must Be >= 0",
                             TickIncr);
}

void TSettings2DDlg::accept()
{
    GuardEvent([this] {
        if (ValidateEntries())
            QDialog::accept();
    });
}

void TSettings2DDlg::LabelFontButtonClick()
{
    TFontSpec font = LabelFontCopy;
    if (Choosers().ChooseFont(font))
        LabelFontCopy = font;
}

bool EditSettings2D(TSettings2D& settings, TFontSpec& labelFont, QWidget* parent)
{
    TSettings2DDlg dialog(parent ? parent : QApplication::activeWindow());
    dialog.LoadSettings(settings, labelFont);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.StoreSettings(settings, labelFont);
    return true;
}

} // namespace curvex
