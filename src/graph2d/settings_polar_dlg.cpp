/*
 * Runs the polar settings dialog, whose axis list and tick sizes need more state than their
 * controls can hold. The axis angles live in Working; the text field is a view of it, parsed back
 * when the focus moves on or OK is pressed, and Starting keeps the loaded list for a reset. One
 * scroll bar serves both dash length and circle width, with SizeSlots holding the value that is
 * not on display. LoadSettings must fill this state before the user edits, and StoreSettings reads
 * it back after accept has parsed and validated the entries.
 */
#include "graph2d/settings_polar_dlg.h"

#include "graph2d/qt_settings_parts.h"
#include "graph2d/std_axis_list_dlg.h"
#include "platform/choosers.h"
#include "platform/color_sample_widget.h"
#include "platform/prompt.h"
#include "platform/qt_dialog_util.h"
#include "platform/spin_edit_widget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace curvex {
namespace {

// These index SizeCaptions and are stored as the settings' TickType, so they must keep the values
// of TPolarTickType. SizeSlots has entries for the first two only, so TypeNone must be ruled out
// before indexing it.
constexpr int TypeDashes = 0, TypeCircles = 1, TypeNone = 2;
const char* const SizeCaptions[] = {"Dash Length", "Circle Width", "No Tick Marks"};

} // namespace

TSettingsPolarDlg::TSettingsPolarDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("SettingsPolarDlg");
    setWindowTitle("Polar Graph Settings");
    auto* axisBox = Named(new QGroupBox("Axis Properties", this), "AxisBox");
    auto* tickBox = Named(new QGroupBox("Tick Mark Properties", this), "TickBox");
    const TCommonBoxes boxes = BuildCommonControls(this, axisBox, tickBox);
    BuildAxisBox(axisBox);
    BuildTickBox(tickBox);
    QGroupBox* radiusBox = BuildRadiusBox();
    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext);

    // Axis Properties | Tick Mark Properties
    //                 | Label Properties
    // Graph Radius    | Background Color
    auto* grid = new QGridLayout(this);
    // The axis box spans two rows, beside the tick mark and label boxes.
    grid->addWidget(axisBox, 0, 0, 2, 1);
    grid->addWidget(tickBox, 0, 1);
    grid->addWidget(boxes.Labels, 1, 1);
    grid->addWidget(radiusBox, 2, 0);
    grid->addWidget(boxes.Background, 2, 1);
    grid->addWidget(buttons, 3, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // When the focus goes to another program, now is null and half-typed angles are left alone.
    // The InAxisListParse test stops a message box, which takes the focus itself, from starting a
    // second parse inside the first.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Only a move to another control of this dialog leaves the axis list field.
        if (!InAxisListParse && old == AxisListEdit && now && now->window() == this && isVisible())
            GuardEvent([this] { ParseAxisList(); });
    });
}

// ~QDialog moves the focus; the handler must not run in what is left of this.
TSettingsPolarDlg::~TSettingsPolarDlg() { disconnect(qApp, nullptr, this, nullptr); }

void TSettingsPolarDlg::BuildAxisBox(QGroupBox* axisBox)
{
    auto* axisListCaption = MakeNamedLabel("AxisListCaption", "Axis List (Degrees)", axisBox);
    AxisListEdit = Named(new QPlainTextEdit(axisBox), "EAxisList");
    AxisListEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab then moves to the next control, which triggers the parse, instead of putting a tab
    // character into the list.
    AxisListEdit->setTabChangesFocus(true);
    AxisListEdit->setFixedSize(140, 150);
    axisListCaption->setBuddy(AxisListEdit);
    auto* standardListsButton = Named(new QPushButton("Standard Axis Lists", axisBox), "Button1");
    auto* column = new QVBoxLayout(axisBox);
    column->addWidget(axisListCaption);
    column->addLayout(Row({AxisListEdit}));
    column->addLayout(Row({standardListsButton}));
    AddAxisPenRows(column);
    connect(standardListsButton, &QPushButton::clicked, this, [this] { GuardEvent([this] { ChooseStandardList(); }); });
}

void TSettingsPolarDlg::BuildTickBox(QGroupBox* tickBox)
{
    auto* tickTypeBox = Named(new QGroupBox("Tick Mark Type", tickBox), "TickTypeBox");
    DashesButton = Named(new QRadioButton("Dashes", tickTypeBox), "EDashes");
    CirclesButton = Named(new QRadioButton("Circles", tickTypeBox), "ECircles");
    NoTicksButton = Named(new QRadioButton("None", tickTypeBox), "ENoTicks");
    auto* types = new QHBoxLayout(tickTypeBox);
    for (QRadioButton* button : {DashesButton, CirclesButton, NoTicksButton}) {
        types->addWidget(button);
        // The filter adds focus changes and key releases to the clicks as occasions to bring the
        // caption and bar up to date.
        button->installEventFilter(this);
        connect(button, &QRadioButton::clicked, this, [this] { GuardEvent([this] { TickTypeChanged(); }); });
    }
    SizeTypeLabel = MakeNamedLabel("SizeTypeLabel", SizeCaptions[0], tickBox);
    TickSizeBar = MakeSizeBar("ETickMarkSize", tickBox);
    auto* tickSizeLabel = MakeSizeLabel("ETMSizeLabel", TickSizeBar, tickBox);
    // Reserves room for the "No Tick Marks" caption with 4 pixels to spare, so switching to it
    // does not widen the label.
    SizeTypeLabel->setMinimumWidth(SizeTypeLabel->fontMetrics().horizontalAdvance(SizeCaptions[2]) + 4);
    auto* circleStyleCaption = MakeNamedLabel("CircleStyleCaption", "Circle Style", tickBox);
    QToolButton* styles[5];
    CircleStyleGroup = MakeStyleButtons(tickBox, "C", styles);

    auto* column = new QVBoxLayout(tickBox);
    column->addLayout(IncrementRow());
    column->addLayout(TickColorRow());
    column->addWidget(tickTypeBox);
    column->addWidget(SizeTypeLabel);
    column->addLayout(Row({TickSizeBar, tickSizeLabel}));
    column->addWidget(circleStyleCaption);
    column->addLayout(Row({styles[0], styles[1], styles[2], styles[3], styles[4]}));
    column->addStretch();
}

QGroupBox* TSettingsPolarDlg::BuildRadiusBox()
{
    auto* radiusBox = Named(new QGroupBox("Graph Radius", this), "RadiusBox");
    RestrictRadiusCheck = Named(new QCheckBox("Restrict Radius", radiusBox), "ERestrict");
    RadiusEdit = Named(new QLineEdit(radiusBox), "ERestrictAmt");
    RadiusEdit->setMaxLength(MaxSettingsTextLen);
    auto* radius = new QVBoxLayout(radiusBox);
    radius->addWidget(RestrictRadiusCheck);
    radius->addWidget(RadiusEdit);
    return radiusBox;
}

void TSettingsPolarDlg::LoadSettings(const TSettingsPolar& settings, const TFontSpec& labelFont)
{
    LoadCommon(settings, labelFont);
    // Starting stays as loaded until the next LoadSettings; it is what ParseAxisList goes back to
    // when the user gives up a bad edit.
    Working = Starting = AxisListOf(settings);
    ShowWorkingList();
    // Both sizes are loaded whichever type is current, so the hidden one survives an edit of the
    // other.
    SizeSlots[TypeDashes] = settings.DashLength;
    SizeSlots[TypeCircles] = settings.CircleWidth;
    // A type above 2 is taken as None, which keeps the caption index in range.
    CurrentTickType = std::min<int>(settings.TickType, TypeNone);
    (CurrentTickType == TypeDashes    ? DashesButton
     : CurrentTickType == TypeCircles ? CirclesButton
                                      : NoTicksButton)
        ->setChecked(true);
    SizeTypeLabel->setText(SizeCaptions[CurrentTickType]);
    TickSizeBar->setValue(CurrentTickType == TypeNone ? 1 : SizeSlots[CurrentTickType]);
    // The group returns null for a style without a button, and the checked button then stays as it
    // was.
    if (QAbstractButton* style = CircleStyleGroup->button(settings.CircleStyle))
        style->setChecked(true);
    RestrictRadiusCheck->setChecked(settings.RestrictRadius);
    RadiusEdit->setText(QString::fromLatin1(settings.RestrictAmtStr.c_str()));
    RestrictAmt = settings.RestrictAmt;
}

void TSettingsPolarDlg::StoreSettings(TSettingsPolar& settings, TFontSpec& labelFont)
{
    StoreCommon(settings, labelFont);
    StoreAxisList(Working, settings);
    const int type = CheckedTickType();
    // The bar's latest position may not have reached its slot yet, as slots are otherwise updated
    // only in TickTypeChanged. With None the bar shows a mere placeholder, which must not
    // overwrite a size.
    if (type != TypeNone)
        SizeSlots[type] = TickSizeBar->value();
    settings.TickType = static_cast<std::uint8_t>(type);
    settings.DashLength = SizeSlots[TypeDashes];
    settings.CircleWidth = SizeSlots[TypeCircles];
    // checkedId is -1 when no button is checked; that is stored as style 0.
    settings.CircleStyle = static_cast<std::uint8_t>(std::max(CircleStyleGroup->checkedId(), 0));
    settings.RestrictRadius = RestrictRadiusCheck->isChecked();
    settings.RestrictAmtStr = Latin1(RadiusEdit).substr(0, MaxSettingsTextLen);
    // This is the number from the last validation, not a fresh reading of the text, hence the need
    // to validate first.
    settings.RestrictAmt = RestrictAmt;
}

int TSettingsPolarDlg::CheckedTickType() const
{
    return CirclesButton->isChecked() ? TypeCircles : NoTicksButton->isChecked() ? TypeNone : TypeDashes;
}

// The old type's size must be saved before CurrentTickType changes. With sizes 5 and 3, moving the
// bar to 8 under Dashes and choosing Circles keeps 8 and shows 3; None then shows 1, and Dashes
// brings back 8. Repeated calls without a change of type do no harm, which the event filter
// depends on.
void TSettingsPolarDlg::TickTypeChanged()
{
    if (CurrentTickType != TypeNone)
        SizeSlots[CurrentTickType] = TickSizeBar->value();
    CurrentTickType = CheckedTickType();
    SizeTypeLabel->setText(SizeCaptions[CurrentTickType]);
    TickSizeBar->setValue(CurrentTickType == TypeNone ? 1 : SizeSlots[CurrentTickType]);
}

bool TSettingsPolarDlg::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::KeyRelease)
        GuardEvent([this] { TickTypeChanged(); });
    // The event is passed on, so the buttons still react. A filter runs before its button does, so
    // a key release that checks a button is picked up by the clicked handler.
    return QDialog::eventFilter(watched, event);
}

// Must follow each change to Working; otherwise the next parse would put the old text back over
// it. Shown is updated together with the text because ParseAxisLines compares the two.
void TSettingsPolarDlg::ShowWorkingList()
{
    QStringList lines;
    for (const std::string& line : AxisListLines(Working))
        lines.push_back(QString::fromLatin1(line.c_str()));
    AxisListEdit->setPlainText(lines.join('\n'));
    Shown = Working;
}

bool TSettingsPolarDlg::ParseAxisList()
{
    // The focus moves while the boxes show; those moves are no exits.
    const QScopedValueRollback<bool> busy(InAxisListParse, true);
    std::vector<std::string> lines;
    for (const QString& line : AxisListEdit->toPlainText().split('\n'))
        lines.push_back(line.toLatin1().toStdString());
    const TAxisParse parse = ParseAxisLines(lines, Shown);
    if (parse.Ok) {
        // The sorted list is written back to the field, so the user sees the angles in the order
        // they are stored.
        Working = parse.List;
        SortAxisList(Working);
        ShowWorkingList();
        return true;
    }
    const std::string message = "Invalid Numeric Format in Axis Angle #" + std::to_string(parse.BadLine);
    // OK in the first box leaves the text for correction; Abort leads to a second question, and
    // only OK there restores the loaded list. Both ways end in false, so accept keeps the dialog
    // open even after a reset.
    if (Prompt().Show(TMsgKind::Error, message, mbOK | mbAbort) == TMsgResult::Abort &&
        Prompt().Show(TMsgKind::Confirmation, "This Will Reset the Axis List to Original Values", mbOK | mbCancel) ==
            TMsgResult::OK) {
        Working = Starting;
        SortAxisList(Working);
        ShowWorkingList();
    }
    AxisListEdit->setFocus();
    return false;
}

void TSettingsPolarDlg::ChooseStandardList()
{
    if (!RunStdAxisListDlg(Working, this))
        return;
    ShowWorkingList();
}

// A refused increment ends the check before the radius is evaluated, so one error shows at a time.
// The radius must be > 0 even while Restrict Radius is unchecked.
bool TSettingsPolarDlg::ValidateEntries()
{
    return ValidateIncrement() && EvalSettingsValue(RadiusEdit, "Restrict Graph Radius Amount", true,
                                                    "Restrict Graph Radius Amount Must Be > 0", RestrictAmt);
}

void TSettingsPolarDlg::accept()
{
    GuardEvent([this] {
        // The axis list field may still hold text that was never parsed (Enter, or OK
        // reached without leaving it).
        if (ParseAxisList() && ValidateEntries())
            QDialog::accept();
    });
}

bool EditSettingsPolar(TSettingsPolar& settings, TFontSpec& labelFont, QWidget* parent)
{
    return RunSettingsDialog<TSettingsPolarDlg>(settings, labelFont, parent);
}

} // namespace curvex
