/*
 * Edits the colours, line and label flags and label font of a 3D window in a modal dialog.
 * EditSettings3D is the way in: it loads the caller's values into the controls, runs the dialog
 * and copies them back on OK. Until then the edits live in the dialog alone: colours in the two
 * samples, flags in the check boxes and the font in LabelFontCopy, which no control displays.
 * Flags() ties the boxes to the record's members, and both loading and storing walk it.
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

// The parent owns the box, so the raw pointers kept in the dialog stay valid as long as the group
// box does.
QCheckBox* Check(const char* name, const char* caption, QWidget* parent)
{
    return Named(new QCheckBox(QString::fromLatin1(caption), parent), name);
}

// The returned row has no parent yet; the addLayout call that receives it takes ownership.
QHBoxLayout* ColorRow(QPushButton* button, TColorSample* sample)
{
    auto* row = new QHBoxLayout;
    row->addWidget(button);
    row->addWidget(sample);
    // The stretch takes the spare width, which keeps the button and its sample together at the
    // left.
    row->addStretch();
    return row;
}

} // namespace

TSettings3DDlg::TSettings3DDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("Settings3DDlg");
    setWindowTitle("3D Cartesian Graph Settings");

    auto* attributesBox = Named(new QGroupBox("Graph Attributes", this), "AttributesBox");
    auto* backColorButton = Named(new QPushButton("Background Color", attributesBox), "EBackgroundColor");
    BackColorSample = Named(new TColorSample(attributesBox), "EBackGroundSample");
    ShowXAxisCheck = Check("EShowXLine", "Show X Axis Line", attributesBox);
    ShowYAxisCheck = Check("EShowYLine", "Show Y Axis Line", attributesBox);
    ShowZAxisCheck = Check("EShowZLine", "Show Z Axis Line", attributesBox);
    auto* axisColorButton = Named(new QPushButton("Axis Lines Color", attributesBox), "EAxisLinesColor");
    AxisColorSample = Named(new TColorSample(attributesBox), "EAxisLinesSample");
    auto* attributes = new QVBoxLayout(attributesBox);
    attributes->addLayout(ColorRow(backColorButton, BackColorSample));
    attributes->addWidget(ShowXAxisCheck);
    attributes->addWidget(ShowYAxisCheck);
    attributes->addWidget(ShowZAxisCheck);
    attributes->addLayout(ColorRow(axisColorButton, AxisColorSample));
    // The group spans two grid rows and can be taller than its contents; the stretch gathers the
    // spare height at the bottom.
    attributes->addStretch();

    auto* autoLabelsBox = Named(new QGroupBox("Show Auto Labels", this), "AutoLabelsBox");
    LabelPlusXCheck = Check("ELabelPosX", "Label \"+X\" Axis", autoLabelsBox);
    LabelMinusXCheck = Check("ELabelNegX", "Label \"-X\" Axis", autoLabelsBox);
    LabelPlusYCheck = Check("ELabelPosY", "Label \"+Y\" Axis", autoLabelsBox);
    LabelMinusYCheck = Check("ELabelNegY", "Label \"-Y\" Axis", autoLabelsBox);
    LabelPlusZCheck = Check("ELabelPosZ", "Label \"+Z\" Axis", autoLabelsBox);
    LabelMinusZCheck = Check("ELabelNegZ", "Label \"-Z\" Axis", autoLabelsBox);
    auto* labels = new QGridLayout(autoLabelsBox);
    // The order fixes the places: i / 2 is the row and i % 2 the column, so index 3, "-Y", lands
    // in row 1, column 1. Positive axes fill the left column and negative ones the right.
    const std::array<QCheckBox*, 6> labelChecks = {LabelPlusXCheck,  LabelMinusXCheck, LabelPlusYCheck,
                                                   LabelMinusYCheck, LabelPlusZCheck,  LabelMinusZCheck};
    for (int i = 0; i < 6; ++i)
        labels->addWidget(labelChecks[i], i / 2, i % 2);

    auto* labelAttributesBox = Named(new QGroupBox("Auto Label Attributes", this), "LabelAttributesBox");
    ShowPlusSignsCheck = Check("EShowPlusSigns", "Show \"+\" Signs", labelAttributesBox);
    ShowMinusSignsCheck = Check("EShowMinusSigns", "Show \"-\" Signs", labelAttributesBox);
    auto* fontButton = Named(new QPushButton("Label Font", labelAttributesBox), "ELableFont");
    auto* labelAttributes = new QVBoxLayout(labelAttributesBox);
    labelAttributes->addWidget(ShowPlusSignsCheck);
    labelAttributes->addWidget(ShowMinusSignsCheck);
    labelAttributes->addWidget(fontButton, 0, Qt::AlignLeft);

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext);

    // Graph Attributes | Show Auto Labels
    //                  | Auto Label Attributes
    //                       [OK] [Cancel] [Help]
    auto* grid = new QGridLayout(this);
    grid->addWidget(attributesBox, 0, 0, 2, 1);
    grid->addWidget(autoLabelsBox, 0, 1);
    grid->addWidget(labelAttributesBox, 1, 1);
    grid->addWidget(buttons, 2, 0, 1, 2);
    // Ties the dialog to its size hint, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(backColorButton, &QPushButton::clicked, this,
            [this] { GuardEvent([this] { ChooseSampleColor(BackColorSample); }); });
    connect(axisColorButton, &QPushButton::clicked, this,
            [this] { GuardEvent([this] { ChooseSampleColor(AxisColorSample); }); });
    // The chooser works on a local copy, so a declined choice leaves LabelFontCopy as it was. An
    // accepted font still reaches the caller only through StoreSettings.
    connect(fontButton, &QPushButton::clicked, this, [this] {
        GuardEvent([this] {
            TFontSpec font = LabelFontCopy;
            if (Choosers().ChooseFont(font))
                LabelFontCopy = font;
        });
    });
}

// Pointers to members let one loop read or write the flags of whichever record it is given. A new
// check box needs a pair here and a larger array size, here and in the header; without the pair it
// would be neither loaded nor stored.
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

void TSettings3DDlg::LoadSettings(const TSettings3D& settings, const TFontSpec& labelFont)
{
    BackColorSample->SetColor(settings.BackColor);
    AxisColorSample->SetColor(settings.AxisColor);
    for (const auto& [box, flag] : Flags())
        box->setChecked(settings.*flag);
    LabelFontCopy = labelFont;
}

// The mirror of LoadSettings; a field added to one must be added to the other, or an edit is lost
// or a control shows a stale value.
void TSettings3DDlg::StoreSettings(TSettings3D& settings, TFontSpec& labelFont) const
{
    settings.BackColor = BackColorSample->Color();
    settings.AxisColor = AxisColorSample->Color();
    for (const auto& [box, flag] : Flags())
        settings.*flag = box->isChecked();
    labelFont = LabelFontCopy;
}

// The sample is itself the store of the pending colour: its present colour is the chooser's
// starting point, and it changes only when the chooser reports success.
void TSettings3DDlg::ChooseSampleColor(TColorSample* sample)
{
    TColor chosen = sample->Color();
    if (Choosers().ChooseColor(sample->Color(), chosen))
        sample->SetColor(chosen);
}

bool EditSettings3D(TSettings3D& settings, TFontSpec& labelFont, QWidget* parent)
{
    TSettings3DDlg dialog(parent ? parent : QApplication::activeWindow());
    dialog.LoadSettings(settings, labelFont);
    // Leaving before StoreSettings is what keeps both of the caller's objects untouched on Cancel.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.StoreSettings(settings, labelFont);
    return true;
}

} // namespace curvex
