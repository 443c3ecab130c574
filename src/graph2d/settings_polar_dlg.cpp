/*
 * Builds the polar settings form and moves values between a TSettingsPolar and its controls. Some
 * values have private state behind the controls: the axis list in Working, the dash length and
 * circle width in SizeSlots, and the evaluated radius in RestrictAmt. LoadSettings fills that
 * state, and leaving the memo or changing the tick type updates it. Before closing, accept parses
 * the memo and then evaluates the increment and the radius, so that StoreSettings can write
 * controls and private state back together.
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

// These values are what TSettingsPolar::TickType stores, and they also index SizeCaptions and
// SizeSlots. SizeSlots has entries for dashes and circles only, so TypeNone (2) must be ruled out
// before indexing it.
constexpr int TypeDashes = 0, TypeCircles = 1, TypeNone = 2;
const char* const SizeCaptions[] = {"Dash Length", "Circle Width", "No Tick Marks"};

} // namespace

TSettingsPolarDlg::TSettingsPolarDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("SettingsPolarDlg");
    setWindowTitle("Polar Graph Settings");
    AxisBox = Named(new QGroupBox("Axis Properties", this), "AxisBox");
    TickBox = Named(new QGroupBox("Tick Mark Properties", this), "TickBox");
    BuildCommonControls(this, AxisBox, TickBox);
    BuildAxisBox();
    BuildTickBox();
    BuildRadiusBox();
    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext, OKBtn, CancelBtn, HelpBtn);

    // Axis Properties | Tick Mark Properties
    //                 | Label Properties
    // Graph Radius    | Background Color
    auto* grid = new QGridLayout(this);
    grid->addWidget(AxisBox, 0, 0, 2, 1);
    grid->addWidget(TickBox, 0, 1);
    grid->addWidget(LabelBox, 1, 1);
    grid->addWidget(RadiusBox, 2, 0);
    grid->addWidget(BackBox, 2, 1);
    grid->addWidget(buttons, 3, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(StandardListsButton, &QPushButton::clicked, this, [this] { GuardEvent([this] { StandardListsClick(); }); });
    // The signal covers the whole application, hence the tests: now is null when the application
    // loses the focus, and it belongs to another window when the standard lists dialog opens.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Only a move to another control of this dialog leaves the memo.
        if (!InMemoExit && old == AxisListEdit && now && now->window() == this && isVisible())
            GuardEvent([this] { AxisListExit(); });
    });
}

// ~QDialog moves the focus; the handler must not run in what is left of this.
TSettingsPolarDlg::~TSettingsPolarDlg() { disconnect(qApp, nullptr, this, nullptr); }

void TSettingsPolarDlg::BuildAxisBox()
{
    AxisListCaption = MakeNamedLabel("AxisListCaption", "Axis List (Degrees)", AxisBox);
    AxisListEdit = Named(new QPlainTextEdit(AxisBox), "EAxisList");
    AxisListEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab then leaves the memo, which triggers the parse, instead of inserting a tab character
    // into the list.
    AxisListEdit->setTabChangesFocus(true);
    AxisListEdit->setFixedSize(140, 150);
    AxisListCaption->setBuddy(AxisListEdit);
    StandardListsButton = Named(new QPushButton("Standard Axis Lists", AxisBox), "Button1");
    auto* column = new QVBoxLayout(AxisBox);
    column->addWidget(AxisListCaption);
    column->addLayout(Row({AxisListEdit}));
    column->addLayout(Row({StandardListsButton}));
    AddAxisPenRows(column);
}

void TSettingsPolarDlg::BuildTickBox()
{
    TickTypeBox = Named(new QGroupBox("Tick Mark Type", TickBox), "TickTypeBox");
    DashesButton = Named(new QRadioButton("Dashes", TickTypeBox), "EDashes");
    CirclesButton = Named(new QRadioButton("Circles", TickTypeBox), "ECircles");
    NoTicksButton = Named(new QRadioButton("None", TickTypeBox), "ENoTicks");
    auto* types = new QHBoxLayout(TickTypeBox);
    for (QRadioButton* button : {DashesButton, CirclesButton, NoTicksButton}) {
        types->addWidget(button);
        button->installEventFilter(this);
        // clicked fires on user action but not on setChecked, so LoadSettings can select a button
        // without TickTypeChanged saving an old bar position into a slot.
        connect(button, &QRadioButton::clicked, this, [this] { GuardEvent([this] { TickTypeChanged(); }); });
    }
    SizeTypeLabel = MakeNamedLabel("SizeTypeLabel", SizeCaptions[0], TickBox);
    TickSizeBar = MakeSizeBar("ETickMarkSize", TickBox);
    TickSizeLabel = MakeSizeLabel("ETMSizeLabel", TickSizeBar, TickBox);
    // Reserves the width of the caption for no ticks, plus 4 pixels, so that switching to it need
    // not widen the label and with it the dialog.
    SizeTypeLabel->setMinimumWidth(SizeTypeLabel->fontMetrics().horizontalAdvance(SizeCaptions[2]) + 4);
    CircleStyleCaption = MakeNamedLabel("CircleStyleCaption", "Circle Style", TickBox);
    QToolButton* styles[5];
    // The group's button ids are the CircleStyle values themselves: LoadSettings looks a button up
    // by the stored style, and StoreSettings saves the checked id.
    CircleStyleGroup = MakeStyleButtons(TickBox, "C", styles);
    CircleSolidButton = styles[0], CircleDashButton = styles[1], CircleDotButton = styles[2],
    CircleDashDotButton = styles[3];
    CircleDashDotDotButton = styles[4];

    auto* column = new QVBoxLayout(TickBox);
    column->addLayout(IncrementRow());
    column->addLayout(Row({TickMarkColorButton, TickColorSample}));
    column->addWidget(TickTypeBox);
    column->addWidget(SizeTypeLabel);
    column->addLayout(Row({TickSizeBar, TickSizeLabel}));
    column->addWidget(CircleStyleCaption);
    column->addLayout(
        Row({CircleSolidButton, CircleDashButton, CircleDotButton, CircleDashDotButton, CircleDashDotDotButton}));
    column->addStretch();
}

void TSettingsPolarDlg::BuildRadiusBox()
{
    RadiusBox = Named(new QGroupBox("Graph Radius", this), "RadiusBox");
    RestrictRadiusCheck = Named(new QCheckBox("Restrict Radius", RadiusBox), "ERestrict");
    RadiusEdit = Named(new QLineEdit(RadiusBox), "ERestrictAmt");
    RadiusEdit->setMaxLength(MaxSettingsTextLen);
    auto* radius = new QVBoxLayout(RadiusBox);
    radius->addWidget(RestrictRadiusCheck);
    radius->addWidget(RadiusEdit);
}

void TSettingsPolarDlg::LoadSettings(const TSettingsPolar& settings, const TFontSpec& labelFont)
{
    LoadCommon(settings, labelFont);
    // Starting stays as loaded, for the reset in AxisListExit; Working follows the edits.
    Working = Starting = AxisListOf(settings);
    ShowWorkingList();
    SizeSlots[TypeDashes] = settings.DashLength;
    SizeSlots[TypeCircles] = settings.CircleWidth;
    // A stored type above 2 is treated as no ticks, which keeps the SizeCaptions index in range; 7
    // becomes 2.
    CurrentTickType = std::min<int>(settings.TickType, TypeNone);
    (CurrentTickType == TypeDashes    ? DashesButton
     : CurrentTickType == TypeCircles ? CirclesButton
                                      : NoTicksButton)
        ->setChecked(true);
    SizeTypeLabel->setText(SizeCaptions[CurrentTickType]);
    TickSizeBar->setValue(CurrentTickType == TypeNone ? 1 : SizeSlots[CurrentTickType]);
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
    // The slot of the checked type is brought up to date from the bar; the other keeps what
    // TickTypeChanged saved. With 7 left for dashes and circles now at 3, DashLength becomes 7 and
    // CircleWidth 3. With no ticks, both slots are stored unchanged.
    const int type = CheckedTickType();
    if (type != TypeNone)
        SizeSlots[type] = TickSizeBar->value();
    settings.TickType = static_cast<std::uint8_t>(type);
    settings.DashLength = SizeSlots[TypeDashes];
    settings.CircleWidth = SizeSlots[TypeCircles];
    // checkedId is -1 when no button is checked; style 0 is stored then.
    settings.CircleStyle = static_cast<std::uint8_t>(std::max(CircleStyleGroup->checkedId(), 0));
    settings.RestrictRadius = RestrictRadiusCheck->isChecked();
    settings.RestrictAmtStr = ToStd(RadiusEdit->text()).substr(0, MaxSettingsTextLen);
    settings.RestrictAmt = RestrictAmt;
}

int TSettingsPolarDlg::CheckedTickType() const
{
    return CirclesButton->isChecked() ? TypeCircles : NoTicksButton->isChecked() ? TypeNone : TypeDashes;
}

// The checked button has already changed when this runs after a click, but the bar still shows the
// previous type's size, so saving must come first. Going from dashes at 7 to circles with slot
// value 1, SizeSlots[0] becomes 7 and then the bar moves to 1. A repeated call for the same type
// only saves the bar's value and shows it again, so eventFilter may call this often.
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
    // Picks up a selection made from the keyboard too. The event is passed on afterwards, so the
    // buttons still handle it.
    if (type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::KeyRelease)
        GuardEvent([this] { TickTypeChanged(); });
    return QDialog::eventFilter(watched, event);
}

void TSettingsPolarDlg::ShowWorkingList()
{
    QStringList lines;
    for (const std::string& line : AxisListLines(Working))
        lines.push_back(QString::fromLatin1(line.c_str()));
    AxisListEdit->setPlainText(lines.join('\n'));
}

bool TSettingsPolarDlg::AxisListExit()
{
    // The focus moves while the boxes show; those moves are no exits.
    const QScopedValueRollback<bool> busy(InMemoExit, true);
    std::vector<std::string> lines;
    for (const QString& line : AxisListEdit->toPlainText().split('\n'))
        lines.push_back(ToStd(line));
    const TAxisParse parse = ParseAxisLines(lines);
    if (parse.Ok) {
        // Working is replaced only after a successful parse, and the memo is then rewritten in
        // sorted order.
        Working = parse.List;
        SortAxisList(Working);
        ShowWorkingList();
        return true;
    }
    const std::string message = "Invalid Numeric Format in Axis Angle #" + std::to_string(parse.BadLine);
    // Only Abort followed by OK resets the list; otherwise the typed text stays for correction.
    // The result is false even after a reset, so accept keeps the dialog open either way.
    if (Prompt().Show(TMsgKind::Error, message, mbOK | mbAbort) == TMsgResult::Abort &&
        Prompt().Show(TMsgKind::Confirmation, "This Will Reset the Axis List to Original Values", mbOK | mbCancel) ==
            TMsgResult::OK) {
        Working = Starting;
        SortAxisList(Working);
        ShowWorkingList();
    }
    // InMemoExit is still true here, so returning the focus does not start another exit.
    AxisListEdit->setFocus();
    return false;
}

void TSettingsPolarDlg::StandardListsClick()
{
    // Working changes only on OK, and the memo's text is then replaced by the new list.
    if (!RunStdAxisListDlg(Working, this))
        return;
    ShowWorkingList();
}

bool TSettingsPolarDlg::ValidateEntries()
{
    // A refused increment ends the check before the radius is evaluated. The radius is checked
    // even when Restrict Radius is not ticked.
    return ValidateIncrement() && EvalSettingsValue(RadiusEdit, "Restrict Graph Radius Amount", true,
                                                    "Restrict Graph Radius Amount Must Be > 0", RestrictAmt);
}

void TSettingsPolarDlg::accept()
{
    GuardEvent([this] {
        // The memo may still hold text that was never parsed (Enter, or OK
        // reached without leaving it).
        if (AxisListExit() && ValidateEntries())
            QDialog::accept();
    });
}

bool EditSettingsPolar(TSettingsPolar& settings, TFontSpec& labelFont, QWidget* parent)
{
    return RunSettingsDialog<TSettingsPolarDlg>(settings, labelFont, parent);
}

} // namespace curvex
