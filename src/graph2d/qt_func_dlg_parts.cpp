/*
 * Builds the pieces from which the curve dialogs are assembled: text edits, pen controls, the grid
 * of bounds and the final stacking above the buttons. Widgets get a Qt parent at once, while the
 * grids are returned without one and gain an owner when LayOutCurveDialog adds them to the
 * dialog's layout. ShowFieldError then serves a failed check by leading the user back to the field
 * at fault.
 */
#include "graph2d/qt_func_dlg_parts.h"

#include "platform/color_sample_widget.h"
#include "platform/event_guard.h"
#include "platform/prompt.h"
#include "platform/qt_dialog_util.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace curvex {

QLineEdit* MakeFuncEdit(const char* name, int maxLength, const std::string& text, QWidget* parent)
{
    auto* edit = new QLineEdit(QString::fromLatin1(text.c_str()), parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

QLabel* MakeCenteredLabel(const char* text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The inverse of the fromLatin1 call in MakeFuncEdit, giving one byte per character; characters
// outside Latin-1 do not survive it.
std::string Latin1(const QLineEdit* edit) { return edit->text().toLatin1().toStdString(); }

TCurvePenControls MakeCurvePenControls(QWidget* dialog, TColor color, int width)
{
    TCurvePenControls c{};
    c.Sample = new TColorSample(dialog);
    c.Sample->setObjectName("EFuncColorSample");
    c.Sample->setFixedSize(40, 22);
    c.Sample->SetColor(color);
    c.ColorButton = new QPushButton("Color", dialog);
    c.ColorButton->setObjectName("ColorButton1");
    c.Width = new QScrollBar(Qt::Horizontal, dialog);
    c.Width->setObjectName("ELineWidth");
    c.Width->setRange(1, 10);
    c.Width->setValue(width);
    c.Width->setMinimumWidth(120);
    // The starting number is set directly because the bar got its value before valueChanged was
    // connected.
    c.WidthLabel = new QLabel(QString::number(width), dialog);
    c.WidthLabel->setObjectName("LineWidthLabel");
    c.WidthLabel->setMinimumWidth(24);
    QLabel* label = c.WidthLabel;
    QObject::connect(c.Width, &QScrollBar::valueChanged, label, [label](int w) { label->setText(QString::number(w)); });
    // The handlers capture the widget pointers by value because c is a local that is gone once
    // this function returns.
    TColorSample* sample = c.Sample;
    QObject::connect(c.ColorButton, &QPushButton::clicked, dialog,
                     [sample] { GuardEvent([sample] { sample->ChooseColor(); }); });
    c.Layout = new QGridLayout;
    c.Layout->addWidget(c.Sample, 0, 0);
    c.Layout->addWidget(c.ColorButton, 0, 1);
    c.Layout->addWidget(new QLabel("Line Width", dialog), 1, 0);
    c.Layout->addWidget(c.Width, 1, 1);
    c.Layout->addWidget(c.WidthLabel, 1, 2);
    return c;
}

// Captions fill row 0 and edits row 1; the range text sits in column 1 of the edit row, leaving
// the cell above it empty.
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

QPushButton* LayOutCurveDialog(QDialog* dialog, std::initializer_list<QLayout*> rows, int helpContext)
{
    QDialogButtonBox* buttons = MakeDialogButtons(
        dialog, QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, helpContext);
    auto* layout = new QVBoxLayout(dialog);
    for (QLayout* row : rows)
        layout->addLayout(row);
    layout->addWidget(buttons);
    // Ties the dialog to its layout's size hint, so the user cannot resize it and it follows
    // changes in its contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Returned so that the caller can connect its own check to it.
    return buttons->button(QDialogButtonBox::Ok);
}

void ShowFieldError(const std::string& message, TFuncField focus, QLineEdit* lo, QLineEdit* hi, QLineEdit* definition)
{
    // The focus is set after the message has been shown. A focus value other than the two bounds
    // selects the definition edit.
    ShowError(message);
    (focus == TFuncField::LoBound ? lo : focus == TFuncField::HiBound ? hi : definition)->setFocus();
}

} // namespace curvex
