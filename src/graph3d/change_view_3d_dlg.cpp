/*
 * Lets the user type three rotation angles as constant expressions, set a zoom, and get both back
 * as a view. The constructor copies the angles and records the text shown for each. On OK, accept
 * evaluates the texts that differ from the recorded ones, and Result then builds the new view.
 * ShowChangeView3DDlg runs these steps in order and writes to the caller's view only after OK.
 */
#include "graph3d/change_view_3d_dlg.h"

#include "engine/compiler.h"
#include "engine/number_text.h"
#include "navigation/zoom_2d.h"
#include "platform/prompt.h"
#include "platform/qt_dialog_util.h"
#include "platform/spin_edit_widget.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace curvex {
namespace {

constexpr int EditMaxLength = 50;
constexpr int ZoomDigits = 4;
// Both arrays share their index with AngleEdits, Angles and ShownTexts: 0, 1 and 2 for X, Y and Z.
constexpr std::array<const char*, 3> EditNames = {"ERotateX", "ERotateY", "ERotateZ"};
constexpr std::array<const char*, 3> FieldNames = {"Rotate Parallel to X Axis", "Rotate Parallel to Y Axis",
                                                   "Rotate Parallel to Z Axis"};

} // namespace

TChangeView3DDlg::TChangeView3DDlg(const TView3D& view, QWidget* parent)
    : QDialog(parent), Angles{view.AngleX, view.AngleY, view.AngleZ}
{
    setObjectName("ChangeView3DDlg");
    setWindowTitle("Change 3D Cartesian View");

    auto* anglesBox = Named(new QGroupBox("Current Rotation Angles (in Degrees)", this), "AnglesBox");
    auto* grid = new QGridLayout(anglesBox);
    for (std::size_t k = 0; k < 3; ++k) {
        AngleEdits[k] = Named(new QLineEdit(anglesBox), EditNames[k]);
        AngleEdits[k]->setMaxLength(EditMaxLength);
        AngleEdits[k]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-000.0000000")) + 12);
        // Recorded exactly as put into the edit, since accept compares the strings: typing 90.0
        // over a shown 90 counts as a change and is evaluated.
        ShownTexts[k] = FormatDegrees(Angles[k]);
        AngleEdits[k]->setText(QString::fromLatin1(ShownTexts[k].c_str()));
        auto* label = new QLabel(FieldNames[k], anglesBox);
        label->setBuddy(AngleEdits[k]);
        grid->addWidget(label, static_cast<int>(k), 0);
        grid->addWidget(AngleEdits[k], static_cast<int>(k), 1);
    }

    auto* zoomBox = Named(new QGroupBox("Current Zoom", this), "ZoomBox");
    ZoomEdit = MakeSpinEdit("EViewZoom", MinZoom3D, MaxZoom3D, ZoomDigits, view.Zoom, zoomBox);
    auto* zoomLabel = new QLabel("(Pixels Per Graph Unit)", zoomBox);
    zoomLabel->setBuddy(ZoomEdit);
    auto* zoomColumn = new QVBoxLayout(zoomBox);
    zoomColumn->addWidget(zoomLabel);
    zoomColumn->addWidget(ZoomEdit, 0, Qt::AlignLeft);

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(anglesBox);
    layout->addWidget(zoomBox);
    layout->addWidget(buttons);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    WidenForTitle(this, anglesBox);
}

void TChangeView3DDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // centring then would undo the user's placement.
    if (!event->spontaneous())
        CenterOnScreen(this);
}

TView3D TChangeView3DDlg::Result() const
{
    // Starts from a default TView3D, and the caller's view is replaced as a whole, so a member
    // added to TView3D has to be carried over here too.
    TView3D view;
    view.AngleX = NormalizeDegrees(Angles[0]);
    view.AngleY = NormalizeDegrees(Angles[1]);
    view.AngleZ = NormalizeDegrees(Angles[2]);
    view.Zoom = ZoomEdit->Value();
    return view;
}

void TChangeView3DDlg::accept()
{
    GuardEvent([this] {
        for (std::size_t k = 0; k < 3; ++k) {
            const std::string text = Latin1(AngleEdits[k]);
            if (text == ShownTexts[k])
                continue;
            ExprError code = ErrNone;
            const long double value = EvalConstExpr(text, code);
            // The return leaves only the lambda, but ahead of QDialog::accept, which keeps the
            // dialog open.
            if (code != ErrNone) {
                ShowError("Error: " + ErrorText(code) + "; in Field: \"" + FieldNames[k] + "\"");
                AngleEdits[k]->setFocus();
                return;
            }
            // Kept field by field: if X passes and Y fails, X is already stored, and the next OK
            // skips it because its text equals ShownTexts[0]. Cancel still drops it, as these are
            // the dialog's own copies.
            Angles[k] = value;
            ShownTexts[k] = text;
        }
        QDialog::accept();
    });
}

bool ShowChangeView3DDlg(TView3D& view, QWidget* parent)
{
    TChangeView3DDlg dialog(view, parent ? parent : QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    view = dialog.Result();
    return true;
}

} // namespace curvex
