/*
 * Builds the 3D settings dialog and moves values between its controls and a TSettings3D with a
 * label font. EditSettings3D drives the sequence: LoadSettings, the modal run, and StoreSettings
 * only after OK. Until then, edits live in the check boxes, the two colour samples and
 * LabelFontCopy, so the caller's records stay untouched. Flags pairs the check boxes with the
 * record's members, and loading and storing both walk that one table.
 */
#include "graph3d/settings_3d_dlg.h"

#include "platform/choosers.h"
#include "platform/color_sample_widget.h"
#include "platform/qt_dialog_util.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace curvex {
namespace {

QCheckBox* Check(const char* name, const char* caption, QWidget* parent)
{
    return Named(new QCheckBox(QString::fromLatin1(caption), parent), name);
}

// The row has no parent yet; addLayout in the constructor hands it to the group box's layout. The
// trailing stretch keeps button and sample together at the left.
QHBoxLayout* ColorRow(QPushButton* button, TColorSample* sample)
{
    auto* row = new QHBoxLayout;
    row->addWidget(button);
    row->addWidget(sample);
    row->addStretch();
    return row;
}

} // namespace

TSettings3DDlg::TSettings3DDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("Settings3DDlg");
    setWindowTitle("3D Cartesian Graph Settings");

    // Each control gets a parent inside the dialog, so Qt deletes it along with the dialog and the
    // raw member pointers need no freeing.
    AttributesBox = Named(new QGroupBox("Graph Attributes", this), "AttributesBox");
    BackColorButton = Named(new QPushButton("Background Color", AttributesBox), "EBackgroundColor");
    BackColorSample = Named(new TColorSample(AttributesBox), "EBackGroundSample");
    ShowXAxisCheck = Check("EShowXLine", "Show X Axis Line", AttributesBox);
    ShowYAxisCheck = Check("EShowYLine", "Show Y Axis Line", AttributesBox);
    ShowZAxisCheck = Check("EShowZLine", "Show Z Axis Line", AttributesBox);
    AxisColorButton = Named(new QPushButton("Axis Lines Color", AttributesBox), "EAxisLinesColor");
    AxisColorSample = Named(new TColorSample(AttributesBox), "EAxisLinesSample");
    auto* attributes = new QVBoxLayout(AttributesBox);
    attributes->addLayout(ColorRow(BackColorButton, BackColorSample));
    attributes->addWidget(ShowXAxisCheck);
    attributes->addWidget(ShowYAxisCheck);
    attributes->addWidget(ShowZAxisCheck);
    attributes->addLayout(ColorRow(AxisColorButton, AxisColorSample));
    attributes->addStretch();

    AutoLabelsBox = Named(new QGroupBox("Show Auto Labels", this), "AutoLabelsBox");
    LabelPlusXCheck = Check("ELabelPosX", "Label \"+X\" Axis", AutoLabelsBox);
    LabelMinusXCheck = Check("ELabelNegX", "Label \"-X\" Axis", AutoLabelsBox);
    LabelPlusYCheck = Check("ELabelPosY", "Label \"+Y\" Axis", AutoLabelsBox);
    LabelMinusYCheck = Check("ELabelNegY", "Label \"-Y\" Axis", AutoLabelsBox);
    LabelPlusZCheck = Check("ELabelPosZ", "Label \"+Z\" Axis", AutoLabelsBox);
    LabelMinusZCheck = Check("ELabelNegZ", "Label \"-Z\" Axis", AutoLabelsBox);
    auto* labels = new QGridLayout(AutoLabelsBox);
    const std::array<QCheckBox*, 6> labelChecks = {LabelPlusXCheck,  LabelMinusXCheck, LabelPlusYCheck,
                                                   LabelMinusYCheck, LabelPlusZCheck,  LabelMinusZCheck};
    // Two columns, one row per axis: index 3, the minus Y box, goes to row 1, column 1. The array
    // must therefore keep alternating plus and minus in axis order.
    for (int i = 0; i < 6; ++i)
        labels->addWidget(labelChecks[i], i / 2, i % 2);

    LabelAttributesBox = Named(new QGroupBox("Auto Label Attributes", this), "LabelAttributesBox");
    ShowPlusSignsCheck = Check("EShowPlusSigns", "Show \"+\" Signs", LabelAttributesBox);
    ShowMinusSignsCheck = Check("EShowMinusSigns", "Show \"-\" Signs", LabelAttributesBox);
    FontButton = Named(new QPushButton("Label Font", LabelAttributesBox), "ELableFont");
    auto* labelAttributes = new QVBoxLayout(LabelAttributesBox);
    labelAttributes->addWidget(ShowPlusSignsCheck);
    labelAttributes->addWidget(ShowMinusSignsCheck);
    labelAttributes->addWidget(FontButton, 0, Qt::AlignLeft);

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext, OKBtn, CancelBtn, HelpBtn);

    // Graph Attributes | Show Auto Labels
    //                  | Auto Label Attributes
    //                       [OK] [Cancel] [Help]
    auto* grid = new QGridLayout(this);
    grid->addWidget(AttributesBox, 0, 0, 2, 1);
    grid->addWidget(AutoLabelsBox, 0, 1);
    grid->addWidget(LabelAttributesBox, 1, 1);
    grid->addWidget(buttons, 2, 0, 1, 2);
    // The layout holds the dialog at its size hint, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(BackColorButton, &QPushButton::clicked, this,
            [this] { GuardEvent([this] { ChooseSampleColor(BackColorSample); }); });
    connect(AxisColorButton, &QPushButton::clicked, this,
            [this] { GuardEvent([this] { ChooseSampleColor(AxisColorSample); }); });
    connect(FontButton, &QPushButton::clicked, this, [this] {
        GuardEvent([this] {
            // The chooser works on a local copy, which replaces LabelFontCopy only when it returns
            // true. The caller's font changes later still, in StoreSettings.
            TFontSpec font = LabelFontCopy;
            if (Choosers().ChooseFont(font))
                LabelFontCopy = font;
        });
    });
}

// Each entry joins a check box to a pointer to member, so a caller can read or write the flag in
// whichever record it holds. A new flag needs an entry here and a larger array size; an entry
// short would still compile but leave a null check box for the loops to dereference.
std::array<std::pair<QCheckBox*, bool TSettings3D::*>, 11> TSettings3DDlg::Flags() const
{
    return {{{ShowXAxisCheck, &TSettings3D::ShowXLine},
             {ShowYAxisCheck, &TSettings3D::ShowYLine},
             {ShowZAxisCheck, &TSettings3D::ShowZLine},
             {LabelPlusXCheck, &TSettings3D::LabelPosX},
             {LabelMinusXCheck, &TSettings3D::LabelNegX},
             {LabelPlusYCheck, &TSettings3D::LabelPosY},
             {LabelMinusYCheck, &TSettings3D::LabelNegY},
             {LabelPlusZCheck, &TSettings3D::LabelPosZ},
             {LabelMinusZCheck, &TSettings3D::LabelNegZ},
             {ShowPlusSignsCheck, &TSettings3D::ShowPlusSigns},
             {ShowMinusSignsCheck, &TSettings3D::ShowMinusSigns}}};
}

// Must run before the dialog is shown, since the constructor sets neither colours nor check marks
// from the record.
void TSettings3DDlg::LoadSettings(const TSettings3D& settings, const TFontSpec& labelFont)
{
    BackColorSample->SetColor(settings.BackColor);
    AxisColorSample->SetColor(settings.AxisColor);
    for (const auto& [box, flag] : Flags())
        box->setChecked(settings.*flag);
    LabelFontCopy = labelFont;
}

void TSettings3DDlg::StoreSettings(TSettings3D& settings, TFontSpec& labelFont) const
{
    settings.BackColor = BackColorSample->Color();
    settings.AxisColor = AxisColorSample->Color();
    // The reverse of the loop in LoadSettings: the same table guarantees that each flag returns to
    // the member it was read from.
    for (const auto& [box, flag] : Flags())
        settings.*flag = box->isChecked();
    labelFont = LabelFontCopy;
}

void TSettings3DDlg::ChooseSampleColor(TColorSample* sample)
{
    // Starts as the present colour, and the sample is repainted only if the chooser reports a
    // choice. The sample itself holds the value that StoreSettings reads.
    TColor chosen = sample->Color();
    if (Choosers().ChooseColor(sample->Color(), chosen))
        sample->SetColor(chosen);
}

bool EditSettings3D(TSettings3D& settings, TFontSpec& labelFont, QWidget* parent)
{
    // Without a given parent the active window takes that role; if there is none either, the
    // dialog simply has no parent. It lives on the stack, so its controls are gone once this
    // function returns.
    TSettings3DDlg dialog(parent ? parent : QApplication::activeWindow());
    dialog.LoadSettings(settings, labelFont);
    // exec blocks until the dialog closes. Cancel, Escape or closing the window returns here
    // before anything is written back.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.StoreSettings(settings, labelFont);
    return true;
}

} // namespace curvex
