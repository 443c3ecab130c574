/*
 * Builds the pen controls and the bounds grid of the curve dialogs and maps a checked field to its
 * edit. The new widgets get the dialog as parent, but both layouts are returned without one, so
 * the caller has to install them. The pen's colour and width are read back later from the returned
 * sample and bar.
 */
#include "graph2d/qt_func_dlg_parts.h"

#include "platform/color_sample_widget.h"
#include "platform/event_guard.h"
#include "platform/qt_dialog_util.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace curvex {

TCurvePenControls MakeCurvePenControls(QWidget* dialog, TColor color, int width)
{
    TCurvePenControls c{};
    c.Sample = MakeColorSample("EFuncColorSample", color, dialog);
    auto* colorButton = Named(new QPushButton("Color", dialog), "ColorButton1");
    c.Width = Named(new QScrollBar(Qt::Horizontal, dialog), "ELineWidth");
    // The range is set before the value because a scroll bar clamps to its current range. width
    // has to be within 1..10 already, since the label takes its first text from it and not from
    // the bar.
    c.Width->setRange(1, 10);
    c.Width->setValue(width);
    c.Width->setMinimumWidth(120);
    auto* widthLabel = Named(new QLabel(QString::number(width), dialog), "LineWidthLabel");
    widthLabel->setMinimumWidth(24);
    QObject::connect(c.Width, &QScrollBar::valueChanged, widthLabel,
                     [widthLabel](int w) { widthLabel->setText(QString::number(w)); });
    // The handler captures this pointer because c is a local, gone by the time of a click.
    TColorSample* sample = c.Sample;
    QObject::connect(colorButton, &QPushButton::clicked, dialog,
                     [sample] { GuardEvent([sample] { sample->ChooseColor(); }); });
    c.Layout = new QGridLayout;
    c.Layout->addWidget(c.Sample, 0, 0);
    c.Layout->addWidget(colorButton, 0, 1);
    c.Layout->addWidget(new QLabel("Line Width", dialog), 1, 0);
    c.Layout->addWidget(c.Width, 1, 1);
    c.Layout->addWidget(widthLabel, 1, 2);
    return c;
}

QGridLayout* MakeBoundsGrid(const char* loCaption, const char* hiCaption, const char* between, QLineEdit* lo,
                            QLineEdit* hi, QWidget* dialog)
{
    auto* bounds = new QGridLayout;
    bounds->addWidget(MakeCenteredLabel(loCaption, dialog), 0, 0);
    bounds->addWidget(MakeCenteredLabel(hiCaption, dialog), 0, 2);
    bounds->addWidget(lo, 1, 0);
    bounds->addWidget(MakeCenteredLabel(between, dialog), 1, 1);
    bounds->addWidget(hi, 1, 2);
    return bounds;
}

QLineEdit* FieldOf(TFuncField field, QLineEdit* lo, QLineEdit* hi, QLineEdit* definition)
{
    // A field other than the two bounds leads to the definition edit.
    return field == TFuncField::LoBound ? lo : field == TFuncField::HiBound ? hi : definition;
}

} // namespace curvex
