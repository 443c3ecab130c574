/*
 * Builds the 2D settings dialog and moves values between its controls and the settings. Controls
 * that the polar dialog has as well come from the shared base, through BuildCommonControls,
 * LoadCommon and StoreCommon; the code here adds the two visibility checks and the tick length
 * bar. EditSettings2D is the entry point, and values go back to the caller's settings through
 * StoreSettings, which relies on accept having validated the increment first.
 */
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
    auto* axisBox = Named(new QGroupBox("Axis Properties", this), "AxisBox");
    auto* tickBox = Named(new QGroupBox("Tick Mark Properties", this), "TickBox");
    // Both group boxes must exist by now, since the shared controls are built with them and the
    // two layout methods then fill them.
    const TCommonBoxes boxes = BuildCommonControls(this, axisBox, tickBox);
    LayOutAxisBox(axisBox);
    LayOutTickBox(tickBox);

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext);

    // Axis Properties     | Tick Mark Properties
    // Background Color    | Label Properties
    //                        [OK] [Cancel] [Help]
    auto* grid = new QGridLayout(this);
    grid->addWidget(axisBox, 0, 0);
    grid->addWidget(tickBox, 0, 1);
    grid->addWidget(boxes.Background, 1, 0);
    grid->addWidget(boxes.Labels, 1, 1);
    grid->addWidget(buttons, 2, 0, 1, 2);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

TSettings2DDlg::~TSettings2DDlg() = default;

void TSettings2DDlg::LayOutAxisBox(QGroupBox* axisBox)
{
    ShowAxisCheck = Named(new QCheckBox("Show Axis Lines", axisBox), "EShowAxisLines");
    auto* column = new QVBoxLayout(axisBox);
    column->addWidget(ShowAxisCheck);
    AddAxisPenRows(column);
}

void TSettings2DDlg::LayOutTickBox(QGroupBox* tickBox)
{
    ShowTicksCheck = Named(new QCheckBox("Show Tick Marks", tickBox), "EShowTickMarks");
    auto* tickLengthCaption = MakeNamedLabel("TickLengthCaption", "Tick Mark Length", tickBox);
    TickLengthBar = MakeSizeBar("ETickMarkLength", tickBox);
    auto* tickLengthLabel = MakeSizeLabel("ETMSizeLabel", TickLengthBar, tickBox);
    tickLengthCaption->setBuddy(TickLengthBar);

    auto* column = new QVBoxLayout(tickBox);
    column->addWidget(ShowTicksCheck);
    column->addLayout(TickColorRow());
    column->addLayout(IncrementRow());
    column->addWidget(tickLengthCaption);
    column->addLayout(Row({TickLengthBar, tickLengthLabel}));
    // Takes up the spare height when the axis box in the same grid row is taller, which keeps the
    // rows together at the top.
    column->addStretch();
}

void TSettings2DDlg::LoadSettings(const TSettings2D& settings, const TFontSpec& labelFont)
{
    LoadCommon(settings, labelFont);
    ShowAxisCheck->setChecked(settings.ShowAxisLines);
    ShowTicksCheck->setChecked(settings.ShowTickMarks);
    TickLengthBar->setValue(settings.TickLength);
}

// Mirrors LoadSettings field by field; a control added to one needs its line in the other, or its
// edits are lost.
void TSettings2DDlg::StoreSettings(TSettings2D& settings, TFontSpec& labelFont) const
{
    StoreCommon(settings, labelFont);
    settings.ShowAxisLines = ShowAxisCheck->isChecked();
    settings.ShowTickMarks = ShowTicksCheck->isChecked();
    settings.TickLength = TickLengthBar->value();
}

void TSettings2DDlg::accept()
{
    GuardEvent([this] {
        // QDialog::accept hides the dialog and sets the accepted result, so skipping it leaves the
        // dialog open with the typed text intact.
        if (ValidateEntries())
            QDialog::accept();
    });
}

bool EditSettings2D(TSettings2D& settings, TFontSpec& labelFont, QWidget* parent)
{
    return RunSettingsDialog<TSettings2DDlg>(settings, labelFont, parent);
}

} // namespace curvex
