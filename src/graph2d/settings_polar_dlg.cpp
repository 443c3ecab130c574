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

    connect(Button1, &QPushButton::clicked, this, [this] { GuardEvent([this] { Button1Click(); }); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Only a move to another control of this dialog leaves the memo.
        if (!InMemoExit && old == EAxisList && now && now->window() == this && isVisible())
            GuardEvent([this] { EAxisListExit(); });
    });
}

// ~QDialog moves the focus; the handler must not run in what is left of this.
TSettingsPolarDlg::~TSettingsPolarDlg() { disconnect(qApp, nullptr, this, nullptr); }

void TSettingsPolarDlg::BuildAxisBox()
{
    AxisListCaption = MakeNamedLabel("AxisListCaption", "Axis List (Degrees)", AxisBox);
    EAxisList = Named(new QPlainTextEdit(AxisBox), "EAxisList");
    EAxisList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EAxisList->setTabChangesFocus(true);
    EAxisList->setFixedSize(140, 150);
    AxisListCaption->setBuddy(EAxisList);
    Button1 = Named(new QPushButton("Standard Axis Lists", AxisBox), "Button1");
    auto* column = new QVBoxLayout(AxisBox);
    column->addWidget(AxisListCaption);
    column->addLayout(Row({EAxisList}));
    column->addLayout(Row({Button1}));
    AddAxisPenRows(column);
}

void TSettingsPolarDlg::BuildTickBox()
{
    TickTypeBox = Named(new QGroupBox("Tick Mark Type", TickBox), "TickTypeBox");
    EDashes = Named(new QRadioButton("Dashes", TickTypeBox), "EDashes");
    ECircles = Named(new QRadioButton("Circles", TickTypeBox), "ECircles");
    ENoTicks = Named(new QRadioButton("None", TickTypeBox), "ENoTicks");
    auto* types = new QHBoxLayout(TickTypeBox);
    for (QRadioButton* button : {EDashes, ECircles, ENoTicks}) {
        types->addWidget(button);
        button->installEventFilter(this);
        connect(button, &QRadioButton::clicked, this, [this] { GuardEvent([this] { TickTypeChanged(); }); });
    }
    SizeTypeLabel = MakeNamedLabel("SizeTypeLabel", SizeCaptions[0], TickBox);
    ETickMarkSize = MakeSizeBar("ETickMarkSize", TickBox);
    ETMSizeLabel = MakeSizeLabel("ETMSizeLabel", ETickMarkSize, TickBox);
    SizeTypeLabel->setMinimumWidth(SizeTypeLabel->fontMetrics().horizontalAdvance(SizeCaptions[2]) + 4);
    CircleStyleCaption = MakeNamedLabel("CircleStyleCaption", "Circle Style", TickBox);
    QToolButton* styles[5];
    CircleStyleGroup = MakeStyleButtons(TickBox, "C", styles);
    CSolidPen = styles[0], CDashPen = styles[1], CDotPen = styles[2], CDashDotPen = styles[3];
    CDashDotDotPen = styles[4];

    auto* column = new QVBoxLayout(TickBox);
    column->addLayout(IncrementRow());
    column->addLayout(Row({TickMarkColorButton, ETickMarkColorSample}));
    column->addWidget(TickTypeBox);
    column->addWidget(SizeTypeLabel);
    column->addLayout(Row({ETickMarkSize, ETMSizeLabel}));
    column->addWidget(CircleStyleCaption);
    column->addLayout(Row({CSolidPen, CDashPen, CDotPen, CDashDotPen, CDashDotDotPen}));
    column->addStretch();
}

void TSettingsPolarDlg::BuildRadiusBox()
{
    RadiusBox = Named(new QGroupBox("Graph Radius", this), "RadiusBox");
    ERestrict = Named(new QCheckBox("Restrict Radius", RadiusBox), "ERestrict");
    ERestrictAmt = Named(new QLineEdit(RadiusBox), "ERestrictAmt");
    ERestrictAmt->setMaxLength(MaxSettingsTextLen);
    auto* radius = new QVBoxLayout(RadiusBox);
    radius->addWidget(ERestrict);
    radius->addWidget(ERestrictAmt);
}

void TSettingsPolarDlg::LoadSettings(const TSettingsPolar& settings, const TFontSpec& labelFont)
{
    LoadCommon(settings, labelFont);
    Working = Starting = AxisListOf(settings);
    ShowWorkingList();
    SizeSlots[TypeDashes] = settings.DashLength;
    SizeSlots[TypeCircles] = settings.CircleWidth;
    CurrentTickType = std::min<int>(settings.TickType, TypeNone);
    (CurrentTickType == TypeDashes ? EDashes : CurrentTickType == TypeCircles ? ECircles : ENoTicks)->setChecked(true);
    SizeTypeLabel->setText(SizeCaptions[CurrentTickType]);
    ETickMarkSize->setValue(CurrentTickType == TypeNone ? 1 : SizeSlots[CurrentTickType]);
    if (QAbstractButton* style = CircleStyleGroup->button(settings.CircleStyle))
        style->setChecked(true);
    ERestrict->setChecked(settings.RestrictRadius);
    ERestrictAmt->setText(QString::fromLatin1(settings.RestrictAmtStr.c_str()));
    RestrictAmt = settings.RestrictAmt;
}

void TSettingsPolarDlg::StoreSettings(TSettingsPolar& settings, TFontSpec& labelFont)
{
    StoreCommon(settings, labelFont);
    StoreAxisList(Working, settings);
    const int type = CheckedTickType();
    if (type != TypeNone)
        SizeSlots[type] = ETickMarkSize->value();
    settings.TickType = static_cast<std::uint8_t>(type);
    settings.DashLength = SizeSlots[TypeDashes];
    settings.CircleWidth = SizeSlots[TypeCircles];
    settings.CircleStyle = static_cast<std::uint8_t>(std::max(CircleStyleGroup->checkedId(), 0));
    settings.RestrictRadius = ERestrict->isChecked();
    settings.RestrictAmtStr = ToStd(ERestrictAmt->text()).substr(0, MaxSettingsTextLen);
    settings.RestrictAmt = RestrictAmt;
}

int TSettingsPolarDlg::CheckedTickType() const
{
    return ECircles->isChecked() ? TypeCircles : ENoTicks->isChecked() ? TypeNone : TypeDashes;
}

void TSettingsPolarDlg::TickTypeChanged()
{
    if (CurrentTickType != TypeNone)
        SizeSlots[CurrentTickType] = ETickMarkSize->value();
    CurrentTickType = CheckedTickType();
    SizeTypeLabel->setText(SizeCaptions[CurrentTickType]);
    ETickMarkSize->setValue(CurrentTickType == TypeNone ? 1 : SizeSlots[CurrentTickType]);
}

bool TSettingsPolarDlg::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::KeyRelease)
        GuardEvent([this] { TickTypeChanged(); });
    return QDialog::eventFilter(watched, event);
}

void TSettingsPolarDlg::ShowWorkingList()
{
    QStringList lines;
    for (const std::string& line : AxisListLines(Working))
        lines.push_back(QString::fromLatin1(line.c_str()));
    EAxisList->setPlainText(lines.join('\n'));
}

bool TSettingsPolarDlg::EAxisListExit()
{
    // The focus moves while the boxes show; those moves are no exits.
    const QScopedValueRollback<bool> busy(InMemoExit, true);
    std::vector<std::string> lines;
    for (const QString& line : EAxisList->toPlainText().split('\n'))
        lines.push_back(ToStd(line));
    const TAxisParse parse = ParseAxisLines(lines);
    if (parse.Ok) {
        Working = parse.List;
        SortAxisList(Working);
        ShowWorkingList();
        return true;
    }
    const std::string message = "Invalid Numeric Format in Axis Angle #" + std::to_string(parse.BadLine);
    if (Prompt().Show(TMsgKind::Error, message, mbOK | mbAbort) == TMsgResult::Abort &&
        Prompt().Show(TMsgKind::Confirmation, "This Will Reset the Axis List to Original Values", mbOK | mbCancel) ==
            TMsgResult::OK) {
        Working = Starting;
        SortAxisList(Working);
        ShowWorkingList();
    }
    EAxisList->setFocus();
    return false;
}

void TSettingsPolarDlg::Button1Click()
{
    if (!RunStdAxisListDlg(Working, this))
        return;
    ShowWorkingList();
}

bool TSettingsPolarDlg::ValidateEntries()
{
    return ValidateIncrement() && EvalSettingsValue(ERestrictAmt, "Restrict Graph Radius Amount", true,
                                                    "Restrict Graph Radius Amount Must Be > 0", RestrictAmt);
}

void TSettingsPolarDlg::accept()
{
    GuardEvent([this] {
        // The memo may still hold text that was never parsed (Enter, or OK
        // reached without leaving it).
        if (EAxisListExit() && ValidateEntries())
            QDialog::accept();
    });
}

bool EditSettingsPolar(TSettingsPolar& settings, TFontSpec& labelFont, QWidget* parent)
{
    return RunSettingsDialog<TSettingsPolarDlg>(settings, labelFont, parent);
}

} // namespace curvex
