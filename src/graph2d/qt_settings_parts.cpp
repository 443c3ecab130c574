/*
 * Builds the controls the settings dialogs have in common and checks the numbers typed into them.
 * BuildCommonControls has to run first: it fills the member pointers that the row helpers,
 * LoadCommon and StoreCommon use. The row helpers arrange existing widgets in layouts that the
 * dialog installs in its own boxes. A pen style travels as one index, 0 to 4, which selects the
 * glyph, the name, the hint and the button id alike. ValidateIncrement leaves its result in
 * TickIncr for StoreCommon to copy.
 */
#include "graph2d/qt_settings_parts.h"

#include "graph2d/settings_check.h"

#include "engine/compiler.h"
#include "engine/expr_error.h"
#include "platform/choosers.h"
#include "platform/color_sample_widget.h"
#include "platform/prompt.h"
#include "platform/qt_dialog_util.h"

#include <QButtonGroup>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace curvex {
namespace {

constexpr int MinPenSize = 1;
constexpr int MaxPenSize = 10;

// A short line in the pen style, with the canvas's dash lengths at half scale
// for a two-pixel pen.
QPixmap StyleGlyph(int style)
{
    // Indexed by pen style without a check, so style must be 0..4. Qt counts dash lengths in pen
    // widths: with the two-pixel pen, {9, 3} gives 18 pixels of line and 6 of gap. The flat cap
    // below keeps the dashes from growing into the gaps.
    static const QList<qreal> patterns[] = {{}, {9, 3}, {1.5, 1.5}, {4.5, 3, 1.5, 3}, {4.5, 1.5, 1.5, 1.5, 1.5, 1.5}};
    QPixmap pixmap(36, 8);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QPen pen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap);
    // Style 0 has an empty pattern and keeps the solid line the pen was made with.
    if (!patterns[style].empty())
        pen.setDashPattern(patterns[style]);
    painter.setPen(pen);
    painter.drawLine(QPointF(0, 4), QPointF(36, 4));
    return pixmap;
}

} // namespace

QLabel* MakeNamedLabel(const char* name, const char* caption, QWidget* parent)
{
    return Named(new QLabel(QString::fromLatin1(caption), parent), name);
}

QScrollBar* MakeSizeBar(const char* name, QWidget* parent)
{
    auto* bar = Named(new QScrollBar(Qt::Horizontal, parent), name);
    bar->setRange(MinPenSize, MaxPenSize);
    bar->setSingleStep(1);
    // One step, as with the arrows: Qt's default page step of 10 would cross the whole range in
    // one click on the trough.
    bar->setPageStep(1);
    bar->setMinimumWidth(140);
    // A value control: it takes the focus, and Right and Up make it larger.
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setInvertedControls(false);
    return bar;
}

QLabel* MakeSizeLabel(const char* name, QScrollBar* bar, QWidget* parent)
{
    auto* label = MakeNamedLabel(name, "", parent);
    // Room for three digits, so the row does not shift when the number goes from 9 to 10.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("000")));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The first number is set by hand because valueChanged is sent only on later changes. The bar
    // must therefore have its range before the label is made.
    label->setNum(bar->value());
    QObject::connect(bar, &QScrollBar::valueChanged, label, qOverload<int>(&QLabel::setNum));
    return label;
}

QHBoxLayout* Row(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    // The stretch takes up the spare width, so the widgets stay together at the start of the row.
    row->addStretch();
    return row;
}

QToolButton* AddStyleButton(QButtonGroup* group, int style, const char* name, const char* hint, QWidget* parent)
{
    auto* button = Named(new QToolButton(parent), name);
    button->setCheckable(true);
    button->setToolTip(QString::fromLatin1(hint));
    button->setIcon(QIcon(StyleGlyph(style)));
    button->setIconSize(QSize(36, 8));
    // The style as id lets LoadCommon find the button for a stored style and StoreCommon read the
    // style back from checkedId().
    group->addButton(button, style);
    return button;
}

namespace {

// True for no message; else shows it and puts the focus back on edit.
bool AcceptField(QLineEdit* edit, const std::string& message)
{
    if (message.empty())
        return true;
    ShowError(message);
    edit->setFocus();
    return false;
}

} // namespace

bool EvalSettingsValue(QLineEdit* edit, const char* name, bool positive, const char* rangeMessage, long double& value)
{
    // The check answers with a message, and an empty one counts as success.
    return AcceptField(edit, CheckSettingsValue(Latin1(edit), name, positive, rangeMessage, value));
}

QButtonGroup* TCommonSettingsControls::MakeStyleButtons(QWidget* parent, const char* prefix, QToolButton* (&buttons)[5])
{
    // Both lists are in pen style order, matching the patterns in StyleGlyph; reordering one alone
    // would give a button the wrong name, hint or picture. With prefix "A" the first button is
    // named "ASolidPen".
    static const char* const names[] = {"SolidPen", "DashPen", "DotPen", "DashDotPen", "DashDotDotPen"};
    static const char* const hints[] = {"Solid Line", "Dash Line", "Dot Line", "Dash Dot Line", "Dash Dot Dot Line"};
    auto* group = new QButtonGroup(parent);
    // Checking one button releases the others, and a click cannot release the checked one.
    // checkedId() is thus -1 only while no button has been checked yet, which StoreCommon turns
    // into 0.
    group->setExclusive(true);
    for (int style = 0; style < 5; ++style) {
        const QByteArray name = QByteArray(prefix) + names[style];
        buttons[style] = AddStyleButton(group, style, name.constData(), hints[style], parent);
    }
    return group;
}

// Call once, before the controls are loaded, stored or laid out. The label and background boxes
// are complete on return, while the widgets in axisBox and tickBox still need a layout from the
// dialog.
TCommonSettingsControls::TCommonBoxes TCommonSettingsControls::BuildCommonControls(QDialog* dialog, QGroupBox* axisBox,
                                                                                   QGroupBox* tickBox)
{
    AxisColorButton = Named(new QPushButton("Axis Color", axisBox), "AxisColorButton");
    AxisColorSample = Named(new TColorSample(axisBox), "EAxisColorSample");
    AxisWidthCaption = MakeNamedLabel("AxisWidthCaption", "Axis Line Width", axisBox);
    AxisWidthBar = MakeSizeBar("EAxisWidth", axisBox);
    AxisWidthLabel = MakeSizeLabel("EAxisWidthLabel", AxisWidthBar, axisBox);
    AxisWidthCaption->setBuddy(AxisWidthBar);
    AxisStyleCaption = MakeNamedLabel("AxisStyleCaption", "Axis Line Style", axisBox);
    AxisStyleGroup = MakeStyleButtons(axisBox, "A", AxisStyleButtons);

    TickColorButton = Named(new QPushButton("Color", tickBox), "TickMarkColorButton");
    TickColorSample = Named(new TColorSample(tickBox), "ETickMarkColorSample");
    IncrementsCaption = MakeNamedLabel("IncrementsCaption", "Increments", tickBox);
    IncrementsEdit = Named(new QLineEdit(tickBox), "ETickMarkIncrements");
    // The same limit that StoreCommon cuts the text to, so typed text is stored whole.
    IncrementsEdit->setMaxLength(MaxSettingsTextLen);
    IncrementsCaption->setBuddy(IncrementsEdit);

    auto* labelBox = Named(new QGroupBox("Label Properties", dialog), "LabelBox");
    ShowLabelsCheck = Named(new QCheckBox("Show Labels", labelBox), "ELabelTickMarks");
    auto* decimalsCaption = MakeNamedLabel("DecimalsCaption", "Decimal Places", labelBox);
    DecimalsEdit = Named(new TSpinEdit(labelBox), "ELabelDecimalPlaces");
    DecimalsEdit->setRange(0, 8);
    // One digit is enough for the range 0..8.
    DecimalsEdit->SetMaxDigits(1);
    decimalsCaption->setBuddy(DecimalsEdit);
    auto* labelFontButton = Named(new QPushButton("Font", labelBox), "LabelFontButton");
    auto* labels = new QVBoxLayout(labelBox);
    labels->addWidget(ShowLabelsCheck);
    labels->addLayout(Row({decimalsCaption, DecimalsEdit}));
    labels->addLayout(Row({labelFontButton}));
    labels->addStretch();

    auto* backBox = Named(new QGroupBox("Background Color", dialog), "BackBox");
    auto* backColorButton = Named(new QPushButton("Color", backBox), "BackColorButton");
    BackColorSample = Named(new TColorSample(backBox), "EBackColorSample");
    auto* back = new QVBoxLayout(backBox);
    back->addLayout(Row({backColorButton, BackColorSample}));
    back->addStretch();

    // The init capture copies the sample pointer into each handler; a structured binding cannot be
    // captured directly in C++17, and a reference to it would dangle after the loop.
    for (const auto& [button, sample] :
         {std::pair(AxisColorButton, AxisColorSample), std::pair(backColorButton, BackColorSample),
          std::pair(TickColorButton, TickColorSample)})
        QObject::connect(button, &QPushButton::clicked, dialog,
                         [sample = sample] { GuardEvent([&] { sample->ChooseColor(); }); });
    QObject::connect(labelFontButton, &QPushButton::clicked, dialog, [this] {
        GuardEvent([this] {
            // The chooser works on a copy, so LabelFontCopy changes only when a font is accepted.
            // The caller's font changes later still, in StoreCommon.
            TFontSpec font = LabelFontCopy;
            if (Choosers().ChooseFont(font))
                LabelFontCopy = font;
        });
    });
    return {labelBox, backBox};
}

QHBoxLayout* TCommonSettingsControls::IncrementRow() const
{
    auto* row = new QHBoxLayout;
    row->addWidget(IncrementsCaption);
    // Stretch factor 1 gives the edit all the spare width, where the rows made by Row() leave it
    // empty at the end.
    row->addWidget(IncrementsEdit, 1);
    return row;
}

QHBoxLayout* TCommonSettingsControls::TickColorRow() const { return Row({TickColorButton, TickColorSample}); }

// Appends to a column the dialog owns; the width and style captions stand on lines of their own
// above their controls.
void TCommonSettingsControls::AddAxisPenRows(QVBoxLayout* column) const
{
    column->addLayout(Row({AxisColorButton, AxisColorSample}));
    column->addWidget(AxisWidthCaption);
    column->addLayout(Row({AxisWidthBar, AxisWidthLabel}));
    column->addWidget(AxisStyleCaption);
    column->addLayout(
        Row({AxisStyleButtons[0], AxisStyleButtons[1], AxisStyleButtons[2], AxisStyleButtons[3], AxisStyleButtons[4]}));
    column->addStretch();
}

// Has to succeed before StoreCommon runs. StoreCommon takes the text from the edit but the number
// from TickIncr, so without this call a newly typed increment would be stored beside the old
// value.
bool TCommonSettingsControls::ValidateIncrement()
{
    return AcceptField(IncrementsEdit, CheckTickIncrement(Latin1(IncrementsEdit), TickIncr));
}

} // namespace curvex
