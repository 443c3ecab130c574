/*
 * Edits the rotation amount and the four zoom increments of the 3D windows. The constructor fills
 * the widgets from the caller's variables and keeps references to them, so those variables must
 * outlive the dialog. Nothing is written back until accept has passed the rotation amount; a
 * refusal or a cancel leaves both settings as they were. The rotation check is a free function
 * that needs no dialog.
 */
#include "navigation/hot_key_3d_dlg.h"

#include "engine/compiler.h"
#include "engine/number_text.h"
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
constexpr int MinIncrement = 1;
constexpr int MaxIncrement = 100;
// Enough digits to type MaxIncrement, 100.
constexpr int IncrementDigits = 3;
constexpr long double MinRotationAmount = 0.1L;
constexpr long double MaxRotationAmount = 359.0L;
// Both name tables are indexed like TZoomIncrements3D, from the largest zooms down, so their order
// must follow the increments. The label numbers run the other way.
constexpr std::array<const char*, 4> BandNames = {"1,000 to 500", "500 to 200", "200 to 20", "20 to 1"};
constexpr std::array<const char*, 4> LabelNames = {"Label4", "Label3", "Label2", "Label1"};

} // namespace

// value is overwritten even when the text is refused, so a caller must pass a variable it can
// afford to lose. The text is evaluated as a constant expression, and message is set on failure
// alone.
bool CheckRotationAmount(const std::string& text, long double& value, std::string& message)
{
    ExprError code = ErrNone;
    value = EvalConstExpr(text, code);
    if (code != ErrNone) {
        message = "Error in Rotation Amount: " + ErrorText(code);
        return false;
    }
    // Written as a negated range test so that a NaN, which fails both comparisons, is refused too.
    if (!(value >= MinRotationAmount && value <= MaxRotationAmount)) {
        message = "Rotation Amount Must Be <= 359 and >= 0.1";
        return false;
    }
    return true;
}

THotKey3DDlg::THotKey3DDlg(long double& rotationAmount, TZoomIncrements3D& increments, QWidget* parent)
    : QDialog(parent), RotationAmount(rotationAmount), Increments(increments)
{
    setObjectName("HotKey3DDlg");
    setWindowTitle("Global 3D Cartesian: Hot Key Settings");

    auto* rotationBox = Named(new QGroupBox("Rotation Amount (Positive Degrees)", this), "GroupBox1");
    RotationEdit = Named(new QLineEdit(rotationBox), "ERotAmount");
    RotationEdit->setMaxLength(EditMaxLength);
    // Kept so that accept can tell an untouched field from an edited one.
    ShownAmount = FormatDegrees(rotationAmount);
    RotationEdit->setText(QString::fromLatin1(ShownAmount.c_str()));
    (new QVBoxLayout(rotationBox))->addWidget(RotationEdit);

    auto* rangesBox = Named(new QGroupBox("Zoom Increment Ranges", this), "GroupBox2");
    // Two rows of two bands, each a label above its spin edit, from the largest zooms.
    auto* grid = new QGridLayout(rangesBox);
    grid->setHorizontalSpacing(16);
    for (std::size_t k = 0; k < IncrementEdits.size(); ++k) {
        IncrementEdits[k] = new TSpinEdit(rangesBox);
        IncrementEdits[k]->setObjectName(QStringLiteral("SpinEdit%1").arg(k + 1));
        IncrementEdits[k]->setRange(MinIncrement, MaxIncrement);
        IncrementEdits[k]->SetMaxDigits(IncrementDigits);
        IncrementEdits[k]->setValue(increments[k]);
        auto* label = Named(new QLabel(BandNames[k], rangesBox), LabelNames[k]);
        label->setBuddy(IncrementEdits[k]);
        // Rows go in pairs, label then spin edit. For k = 3 the row is 2 and the column 1, so the
        // label lands at (2, 1) and its spin edit at (3, 1).
        const int row = static_cast<int>(k / 2) * 2;
        const int column = static_cast<int>(k % 2);
        grid->addWidget(label, row, column);
        grid->addWidget(IncrementEdits[k], row + 1, column);
    }

    QDialogButtonBox* buttons = MakeOkCancelHelp(this, HelpContext);
    OkButton = buttons->button(QDialogButtonBox::Ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rotationBox);
    layout->addWidget(rangesBox);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    WidenForTitle(this, rotationBox);
}

void THotKey3DDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Acting on them would move the dialog and the focus away from where the user left
    // them.
    if (event->spontaneous())
        return;
    CenterOnScreen(this);
    OkButton->setFocus();
}

void THotKey3DDlg::accept()
{
    GuardEvent([this] {
        // Starts from the stored amount, and untouched text skips the check, so the exact value
        // survives even if the field shows fewer digits. CheckRotationAmount writes to this local,
        // which keeps a refused value away from the caller.
        long double amount = RotationAmount;
        const std::string text = Latin1(RotationEdit);
        std::string message;
        if (text != ShownAmount && !CheckRotationAmount(text, amount, message)) {
            ShowError(message);
            RotationEdit->setFocus();
            return;
        }
        // From here on nothing can refuse, so the amount and the increments are stored together.
        RotationAmount = amount;
        for (std::size_t k = 0; k < IncrementEdits.size(); ++k)
            Increments[k] = IncrementEdits[k]->Value();
        QDialog::accept();
    });
}

bool ShowHotKey3DDlg(long double& rotationAmount, TZoomIncrements3D& increments, QWidget* parent)
{
    THotKey3DDlg dialog(rotationAmount, increments, parent ? parent : QApplication::activeWindow());
    // True means closed with OK, even if no value was changed.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace curvex
