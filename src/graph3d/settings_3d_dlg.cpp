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

    AttributesBox = Named(new QGroupBox("Graph Attributes", this), "AttributesBox");
    EBackgroundColor = Named(new QPushButton("Background Color", AttributesBox), "EBackgroundColor");
    EBackGroundSample = Named(new TColorSample(AttributesBox), "EBackGroundSample");
    EShowXLine = Check("EShowXLine", "Show X Axis Line", AttributesBox);
    EShowYLine = Check("EShowYLine", "Show Y Axis Line", AttributesBox);
    EShowZLine = Check("EShowZLine", "Show Z Axis Line", AttributesBox);
    EAxisLinesColor = Named(new QPushButton("Axis Lines Color", AttributesBox), "EAxisLinesColor");
    EAxisLinesSample = Named(new TColorSample(AttributesBox), "EAxisLinesSample");
    auto* attributes = new QVBoxLayout(AttributesBox);
    attributes->addLayout(ColorRow(EBackgroundColor, EBackGroundSample));
    attributes->addWidget(EShowXLine);
    attributes->addWidget(EShowYLine);
    attributes->addWidget(EShowZLine);
    attributes->addLayout(ColorRow(EAxisLinesColor, EAxisLinesSample));
    attributes->addStretch();

    AutoLabelsBox = Named(new QGroupBox("Show Auto Labels", this), "AutoLabelsBox");
    ELabelPosX = Check("ELabelPosX", "Label \"+X\" Axis", AutoLabelsBox);
    ELabelNegX = Check("ELabelNegX", "Label \"-X\" Axis", AutoLabelsBox);
    ELabelPosY = Check("ELabelPosY", "Label \"+Y\" Axis", AutoLabelsBox);
    ELabelNegY = Check("ELabelNegY", "Label \"-Y\" Axis", AutoLabelsBox);
    ELabelPosZ = Check("ELabelPosZ", "Label \"+Z\" Axis", AutoLabelsBox);
    ELabelNegZ = Check("ELabelNegZ", "Label \"-Z\" Axis", AutoLabelsBox);
    auto* labels = new QGridLayout(AutoLabelsBox);
    const std::array<QCheckBox*, 6> labelChecks = {ELabelPosX, ELabelNegX, ELabelPosY,
                                                   ELabelNegY, ELabelPosZ, ELabelNegZ};
    for (int i = 0; i < 6; ++i)
        labels->addWidget(labelChecks[i], i / 2, i % 2);

    LabelAttributesBox = Named(new QGroupBox("Auto Label Attributes", this), "LabelAttributesBox");
    EShowPlusSigns = Check("EShowPlusSigns", "Show \"+\" Signs", LabelAttributesBox);
    EShowMinusSigns = Check("EShowMinusSigns", "Show \"-\" Signs", LabelAttributesBox);
    ELableFont = Named(new QPushButton("Label Font", LabelAttributesBox), "ELableFont");
    auto* labelAttributes = new QVBoxLayout(LabelAttributesBox);
    labelAttributes->addWidget(EShowPlusSigns);
    labelAttributes->addWidget(EShowMinusSigns);
    labelAttributes->addWidget(ELableFont, 0, Qt::AlignLeft);

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext, OKBtn, CancelBtn, HelpBtn);

    // Graph Attributes | Show Auto Labels
    //                  | Auto Label Attributes
    //                       [OK] [Cancel] [Help]
    auto* grid = new QGridLayout(this);
    grid->addWidget(AttributesBox, 0, 0, 2, 1);
    grid->addWidget(AutoLabelsBox, 0, 1);
    grid->addWidget(LabelAttributesBox, 1, 1);
    grid->addWidget(buttons, 2, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(EBackgroundColor, &QPushButton::clicked, this,
            [this] { GuardEvent([this] { ChooseSampleColor(EBackGroundSample); }); });
    connect(EAxisLinesColor, &QPushButton::clicked, this,
            [this] { GuardEvent([this] { ChooseSampleColor(EAxisLinesSample); }); });
    connect(ELableFont, &QPushButton::clicked, this, [this] {
        GuardEvent([this] {
            TFontSpec font = LabelFontCopy;
            if (Choosers().ChooseFont(font))
                LabelFontCopy = font;
        });
    });
}

std::array<std::pair<QCheckBox*, bool TSettings3D::*>, 11> TSettings3DDlg::Flags() const
{
    return {{{EShowXLine, &TSettings3D::ShowXLine},
             {EShowYLine, &TSettings3D::ShowYLine},
             {EShowZLine, &TSettings3D::ShowZLine},
             {ELabelPosX, &TSettings3D::LabelPosX},
             {ELabelNegX, &TSettings3D::LabelNegX},
             {ELabelPosY, &TSettings3D::LabelPosY},
             {ELabelNegY, &TSettings3D::LabelNegY},
             {ELabelPosZ, &TSettings3D::LabelPosZ},
             {ELabelNegZ, &TSettings3D::LabelNegZ},
             {EShowPlusSigns, &TSettings3D::ShowPlusSigns},
             {EShowMinusSigns, &TSettings3D::ShowMinusSigns}}};
}

void TSettings3DDlg::LoadSettings(const TSettings3D& settings, const TFontSpec& labelFont)
{
    EBackGroundSample->SetColor(settings.BackColor);
    EAxisLinesSample->SetColor(settings.AxisColor);
    for (const auto& [box, flag] : Flags())
        box->setChecked(settings.*flag);
    LabelFontCopy = labelFont;
}

void TSettings3DDlg::StoreSettings(TSettings3D& settings, TFontSpec& labelFont) const
{
    settings.BackColor = EBackGroundSample->Color();
    settings.AxisColor = EAxisLinesSample->Color();
    for (const auto& [box, flag] : Flags())
        settings.*flag = box->isChecked();
    labelFont = LabelFontCopy;
}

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
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.StoreSettings(settings, labelFont);
    return true;
}

} // namespace curvex
