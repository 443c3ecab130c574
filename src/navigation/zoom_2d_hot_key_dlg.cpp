/*
 * Edits the six zoom increments of the 2D windows as text fields. The constructor shows the
 * caller's values and remembers the texts; accept checks the edited fields into a local copy and
 * stores that copy in one assignment once they have all passed. The dialog holds a reference to
 * the caller's increments, which must outlive it.
 */
#include "navigation/zoom_2d_hot_key_dlg.h"

#include "engine/compiler.h"
#include "engine/number_text.h"
#include "platform/qt_dialog_util.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace curvex {
namespace {

constexpr int EditMaxLength = 50;
// Indexed like ZoomRangeNames, from the largest zooms down; the numbers in the names follow no
// such order.
constexpr std::array<const char*, 6> LabelNames = {"Label4", "Label3", "Label2", "Label1", "Label5", "Label6"};

std::string Quoted(const char* text) { return std::string("\"") + text + "\""; }

// The value of field k (from 0), or the message that refuses it.
bool CheckIncrement(const std::string& text, std::size_t k, long double& value, std::string& message)
{
    ExprError code = ErrNone;
    // value is written before either check, so after a refusal it may hold an unusable number. The
    // caller passes an entry of a copy that it then drops.
    value = EvalConstExpr(text, code);
    if (code != ErrNone) {
        message = "Error: " + ErrorText(code) + "; in Field: " + Quoted(ZoomRangeNames[k]);
        return false;
    }
    // The negation makes a NaN fail as well, since it satisfies neither comparison.
    if (!(value >= MinZoomIncrement2D && value <= MaxZoomIncrement2D)) {
        message = "Error in Field: " + Quoted(ZoomRangeNames[k]) + "; Value Must be <= 10000 and >= 0.00001";
        return false;
    }
    return true;
}

} // namespace

TZoom2DHotKeyDlg::TZoom2DHotKeyDlg(TZoomIncrements2D& increments, QWidget* parent)
    : QDialog(parent), Increments(increments)
{
    setObjectName("Zoom2DHotKeyDlg");
    setWindowTitle("Global 2D Cartesian and Polar: Zoom Hot Key Settings");

    auto* rangesBox = Named(new QGroupBox("Zoom Increment Ranges", this), "GroupBox1");
    // Two rows of three bands, each a label above its edit, from the largest zooms.
    auto* grid = new QGridLayout(rangesBox);
    grid->setHorizontalSpacing(12);
    // The width is measured in the dialog's own font, so the fields grow with it.
    const int editWidth = fontMetrics().horizontalAdvance(QStringLiteral("0.000000000")) + 12;
    for (std::size_t k = 0; k < IncrementEdits.size(); ++k) {
        IncrementEdits[k] = new QLineEdit(rangesBox);
        IncrementEdits[k]->setObjectName(QStringLiteral("Edit%1").arg(k + 1));
        IncrementEdits[k]->setMaxLength(EditMaxLength);
        IncrementEdits[k]->setMinimumWidth(editWidth);
        // The text may carry fewer digits than the value. Remembering it lets accept recognise an
        // untouched field and leave its value alone.
        ShownTexts[k] = FormatValue8_6(increments[k]);
        IncrementEdits[k]->setText(QString::fromLatin1(ShownTexts[k].c_str()));
        auto* label = Named(new QLabel(ZoomRangeNames[k], rangesBox), LabelNames[k]);
        label->setBuddy(IncrementEdits[k]);
        // Three grid rows are set aside for each row of bands: label, edit and a gap. For k = 4
        // the row is 3 and the column 1, so the label goes to (3, 1) and the edit to (4, 1).
        const int row = static_cast<int>(k / 3) * 3;
        const int column = static_cast<int>(k % 3);
        grid->addWidget(label, row, column);
        grid->addWidget(IncrementEdits[k], row + 1, column);
    }
    // Row 2 holds no widget; its height sets the two rows of bands apart.
    grid->setRowMinimumHeight(2, grid->verticalSpacing() + 8);

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext);
    OkButton = buttons->button(QDialogButtonBox::Ok);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rangesBox);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TZoom2DHotKeyDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A show event from the window system, such as a restore after minimising, must not centre the
    // dialog again or take the focus from the field being edited.
    if (event->spontaneous())
        return;
    CenterOnScreen(this);
    OkButton->setFocus();
}

void TZoom2DHotKeyDlg::accept()
{
    GuardEvent([this] {
        // Starting from the current increments gives skipped fields their exact old values, and a
        // failure in a later field discards whatever earlier ones had put in.
        TZoomIncrements2D values = Increments;
        for (std::size_t k = 0; k < IncrementEdits.size(); ++k) {
            const std::string text = Latin1(IncrementEdits[k]);
            // Untouched fields are not checked either, so a stored increment outside the dialog's
            // limits does not block OK.
            if (text == ShownTexts[k])
                continue;
            std::string message;
            if (!CheckIncrement(text, k, values[k], message)) {
                ShowError(message);
                IncrementEdits[k]->setFocus();
                // Leaves the lambda before QDialog::accept, which keeps the dialog open.
                return;
            }
        }
        Increments = values;
        QDialog::accept();
    });
}

bool ShowZoom2DHotKeyDlg(TZoomIncrements2D& increments, QWidget* parent)
{
    // With no parent given, the active window serves as one, so the dialog is modal over the
    // window in use.
    TZoom2DHotKeyDlg dialog(increments, parent ? parent : QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace curvex
