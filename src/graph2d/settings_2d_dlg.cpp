#include "graph2d/settings_2d_dlg.h"

#include "engine/compiler.h"
#include "engine/expr_error.h"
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
namespace {

constexpr int MaxExprTextLen = 50;
constexpr int MinPenSize = 1;
constexpr int MaxPenSize = 10;

QLabel* MakeLabel(const char* name, const char* caption, QWidget* parent)
{
    return Named(new QLabel(QString::fromLatin1(caption), parent), name);
}

QScrollBar* MakeSizeBar(const char* name, QWidget* parent)
{
    auto* bar = Named(new QScrollBar(Qt::Horizontal, parent), name);
    bar->setRange(MinPenSize, MaxPenSize);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setMinimumWidth(140);
    // A value control: it takes the focus, and Right and Up make it larger.
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setInvertedControls(false);
    return bar;
}

// The number beside a scroll bar, following its position.
QLabel* MakeSizeLabel(const char* name, QScrollBar* bar, QWidget* parent)
{
    auto* label = MakeLabel(name, "", parent);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("000")));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setNum(bar->value());
    QObject::connect(bar, &QScrollBar::valueChanged, label, qOverload<int>(&QLabel::setNum));
    return label;
}

QHBoxLayout* Row(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch();
    return row;
}

// A short line in the pen style, with the canvas's dash lengths at half scale
// for a two-pixel pen.
QPixmap StyleGlyph(int style)
{
    static const QList<qreal> patterns[] = {
        {}, {9, 3}, {1.5, 1.5}, {4.5, 3, 1.5, 3}, {4.5, 1.5, 1.5, 1.5, 1.5, 1.5}};
    QPixmap pixmap(36, 8);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QPen pen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap);
    if (!patterns[style].empty())
        pen.setDashPattern(patterns[style]);
    painter.setPen(pen);
    painter.drawLine(QPointF(0, 4), QPointF(36, 4));
    return pixmap;
}

std::string ToStd(const QString& text) { return text.toLatin1().toStdString(); }

} // namespace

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
                [this, sample = sample] { GuardEvent([&] { sample->ChooseColor(); }); });
    connect(LabelFontButton, &QPushButton::clicked, this, [this] { GuardEvent([this] { LabelFontButtonClick(); }); });
}

TSettings2DDlg::~TSettings2DDlg() = default;

void TSettings2DDlg::BuildAxisBox()
{
    AxisBox = Named(new QGroupBox("Axis Properties", this), "AxisBox");
    EShowAxisLines = Named(new QCheckBox("Show Axis Lines", AxisBox), "EShowAxisLines");
    AxisColorButton = Named(new QPushButton("Axis Color", AxisBox), "AxisColorButton");
    EAxisColorSample = Named(new TColorSample(AxisBox), "EAxisColorSample");
    AxisWidthCaption = MakeLabel("AxisWidthCaption", "Axis Line Width", AxisBox);
    EAxisWidth = MakeSizeBar("EAxisWidth", AxisBox);
    EAxisWidthLabel = MakeSizeLabel("EAxisWidthLabel", EAxisWidth, AxisBox);
    AxisWidthCaption->setBuddy(EAxisWidth);
    AxisStyleCaption = MakeLabel("AxisStyleCaption", "Axis Line Style", AxisBox);
    AxisStyleGroup = new QButtonGroup(AxisBox);
    AxisStyleGroup->setExclusive(true);
    ASolidPen = AddStyleButton(0, "ASolidPen", "Solid Line");
    ADashPen = AddStyleButton(1, "ADashPen", "Dash Line");
    ADotPen = AddStyleButton(2, "ADotPen", "Dot Line");
    ADashDotPen = AddStyleButton(3, "ADashDotPen", "Dash Dot Line");
    ADashDotDotPen = AddStyleButton(4, "ADashDotDotPen", "Dash Dot Dot Line");

    auto* column = new QVBoxLayout(AxisBox);
    column->addWidget(EShowAxisLines);
    column->addLayout(Row({AxisColorButton, EAxisColorSample}));
    column->addWidget(AxisWidthCaption);
    column->addLayout(Row({EAxisWidth, EAxisWidthLabel}));
    column->addWidget(AxisStyleCaption);
    column->addLayout(Row({ASolidPen, ADashPen, ADotPen, ADashDotPen, ADashDotDotPen}));
    column->addStretch();
}

QToolButton* TSettings2DDlg::AddStyleButton(int style, const char* name, const char* hint)
{
    auto* button = Named(new QToolButton(AxisBox), name);
    button->setCheckable(true);
    button->setToolTip(QString::fromLatin1(hint));
    button->setIcon(QIcon(StyleGlyph(style)));
    button->setIconSize(QSize(36, 8));
    AxisStyleGroup->addButton(button, style);
    return button;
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
    IncrementsCaption = MakeLabel("IncrementsCaption", "Increments", TickBox);
    ETickMarkIncrements = Named(new QLineEdit(TickBox), "ETickMarkIncrements");
    ETickMarkIncrements->setMaxLength(MaxExprTextLen);
    IncrementsCaption->setBuddy(ETickMarkIncrements);
    TickLengthCaption = MakeLabel("TickLengthCaption", "Tick Mark Length", TickBox);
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
    DecimalsCaption = MakeLabel("DecimalsCaption", "Decimal Places", LabelBox);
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
    settings.TickIncrStr = ToStd(ETickMarkIncrements->text()).substr(0, MaxExprTextLen);
    settings.TickIncr = TickIncr;
    settings.TickLength = ETickMarkLength->value();
    settings.ShowLabels = ELabelTickMarks->isChecked();
    settings.LabelDecimals = ELabelDecimalPlaces->Value();
    labelFont = LabelFontCopy;
}

bool TSettings2DDlg::ValidateEntries()
{
    ExprError error = ErrNone;
    const long double value = EvalConstExpr(ToStd(ETickMarkIncrements->text()), error);
    std::string message;
    if (error)
        message = "Tick Mark Increments: " + ErrorText(error);
    else if (!(value >= 0)) // a NaN is refused too
        message = "Tick Mark Increments Must Be >= 0";
    if (!message.empty()) {
        ShowError(message);
        ETickMarkIncrements->setFocus();
        return false;
    }
    TickIncr = value;
    return true;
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
