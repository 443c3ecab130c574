/*
 * Builds the form on which a rotated 2D curve is edited, then checks what was typed and writes it
 * back to the curve. The constructor fills the fields from the object's current definition and
 * settings and ties each wire count to the detail it limits. StoreFields is the way back: it
 * settles the counts, gathers the texts, has CheckRotFields judge them and hands all settings to
 * the object in one call at the end. The dialog holds a reference to the object, not a copy, so
 * the object must outlive it.
 */
#include "graph3d/add_rotate_dlg.h"

#include "graph3d/add_3d_dlg.h"
#include "platform/color_sample_widget.h"
#include "platform/qt_dialog_util.h"
#include "platform/spin_edit_widget.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace curvex {
namespace {

// A line edit showing the start of its text.
QLineEdit* MakeEdit(const char* name, int maxLength, const std::string& text, QWidget* parent)
{
    QLineEdit* edit = MakeLineEdit(name, maxLength, text, parent);
    // Setting a text leaves the cursor at its end, and a text wider than the field would then be
    // scrolled to its tail.
    edit->setCursorPosition(0);
    return edit;
}

QRadioButton* MakeRadio(const char* name, const char* text, bool checked, QWidget* parent)
{
    auto* radio = Named(new QRadioButton(text, parent), name);
    radio->setChecked(checked);
    return radio;
}

} // namespace

TAddRotateDlg::TAddRotateDlg(TRotFuncObj& object, bool addMode, QWidget* parent)
    : TAddFuncDlg("AddRotateDlg", "Add 2D Function Rotated Into 3D", "Modify 2D Function Rotated Into 3D", addMode,
                  parent),
      Object(object)
{
    auto* functionBox = Named(new QGroupBox("Enter the 2D Function to be Rotated Here", this), "FunctionGroupBox");
    DefinitionEdit = MakeEdit("EUserFuncStr", 250, object.Calc().FuncStr(), functionBox);
    DefinitionEdit->setMinimumWidth(360);
    LoBoundEdit = MakeEdit("EBeginXStr", 50, object.Settings().BeginXStr, functionBox);
    HiBoundEdit = MakeEdit("EEndXStr", 50, object.Settings().EndXStr, functionBox);
    auto* functionLayout = new QGridLayout(functionBox);
    functionLayout->addWidget(new QLabel("Y= f(x) =", functionBox), 0, 0);
    functionLayout->addWidget(DefinitionEdit, 0, 1, 1, 3);
    functionLayout->addWidget(MakeCenteredLabel("Lower Bound", functionBox), 1, 1);
    functionLayout->addWidget(MakeCenteredLabel("Upper Bound", functionBox), 1, 3);
    functionLayout->addWidget(LoBoundEdit, 2, 1);
    functionLayout->addWidget(MakeCenteredLabel("<= X <=", functionBox), 2, 2);
    functionLayout->addWidget(HiBoundEdit, 2, 3);

    auto* axisBox = Named(new QGroupBox("Axis of Rotation", this), "AxisGroupBox");
    // Radio buttons with the same parent exclude each other, so the axis choices need a box of
    // their own; sharing one with the rounding buttons, picking an axis would clear the rounding
    // choice.
    AboutXButton = MakeRadio("ERotX", "X Axis", object.Settings().RotAxis == RotAboutX, axisBox);
    AboutYButton = MakeRadio("ERotY", "Y Axis", object.Settings().RotAxis == RotAboutY, axisBox);
    // Needs no member: StoreFields takes this choice when neither of the other two buttons is
    // checked.
    auto* aboutLineButton =
        MakeRadio("ERotSpecified", "Specified Line", object.Settings().RotAxis == RotAboutLine, axisBox);
    auto* axisLayout = new QVBoxLayout(axisBox);
    axisLayout->addWidget(AboutXButton);
    axisLayout->addWidget(AboutYButton);
    axisLayout->addWidget(aboutLineButton);

    auto* lineBox = Named(new QGroupBox("Specified Rotation Line", this), "LineGroupBox");
    Point1XEdit = MakeEdit("ELineP1XStr", 50, object.Settings().LineP1XStr, lineBox);
    Point1YEdit = MakeEdit("ELineP1YStr", 50, object.Settings().LineP1YStr, lineBox);
    Point2XEdit = MakeEdit("ELineP2XStr", 50, object.Settings().LineP2XStr, lineBox);
    Point2YEdit = MakeEdit("ELineP2YStr", 50, object.Settings().LineP2YStr, lineBox);
    auto* lineLayout = new QGridLayout(lineBox);
    lineLayout->addWidget(MakeCenteredLabel("X", lineBox), 0, 1);
    lineLayout->addWidget(MakeCenteredLabel("Y", lineBox), 0, 2);
    lineLayout->addWidget(new QLabel("Point #1", lineBox), 1, 0);
    lineLayout->addWidget(Point1XEdit, 1, 1);
    lineLayout->addWidget(Point1YEdit, 1, 2);
    lineLayout->addWidget(new QLabel("Point #2", lineBox), 2, 0);
    lineLayout->addWidget(Point2XEdit, 2, 1);
    lineLayout->addWidget(Point2YEdit, 2, 2);

    auto* appearanceBox = Named(new QGroupBox("Function Appearance", this), "AppearanceGroupBox");
    LinesEdit = MakeWireCountEdit("ELines", MaxWireLines, object.Settings().Lines, appearanceBox);
    CirclesEdit = MakeWireCountEdit("ECircles", MaxWireLines, object.Settings().Circles, appearanceBox);
    // The pairing is crosswise: detail points lie between two crossings, so the number of lines
    // limits the detail of the circles and the number of circles that of the lines. std::max turns
    // a negative limit into 0.
    CircleDetailEdit = MakeWireCountEdit("ECircleDetail", std::max(MaxWireDetail(object.Settings().Lines), 0),
                                         object.Settings().CircleDetail, appearanceBox);
    LineDetailEdit = MakeWireCountEdit("ELineDetail", std::max(MaxWireDetail(object.Settings().Circles), 0),
                                       object.Settings().LineDetail, appearanceBox);
    ColorSample = MakeColorSample("EFuncSample", object.Settings().Color, appearanceBox);
    auto* colorButton = Named(new QPushButton("Color", appearanceBox), "EFuncColor");
    auto* appearanceLayout = new QGridLayout(appearanceBox);
    appearanceLayout->addWidget(new QLabel("Lines", appearanceBox), 0, 0);
    appearanceLayout->addWidget(LinesEdit, 0, 1);
    appearanceLayout->addWidget(new QLabel("Detail", appearanceBox), 0, 2);
    appearanceLayout->addWidget(LineDetailEdit, 0, 3);
    appearanceLayout->addWidget(new QLabel("Circles", appearanceBox), 1, 0);
    appearanceLayout->addWidget(CirclesEdit, 1, 1);
    appearanceLayout->addWidget(new QLabel("Detail", appearanceBox), 1, 2);
    appearanceLayout->addWidget(CircleDetailEdit, 1, 3);
    appearanceLayout->addWidget(ColorSample, 2, 1);
    appearanceLayout->addWidget(colorButton, 2, 2, 1, 2);

    auto* valuesBox = Named(new QGroupBox("Values > 700", this), "ValuesGroupBox");
    // One flag shown as two buttons, so they start in opposite states and only the second is read
    // back.
    auto* dontDrawButton = MakeRadio("EDontVal", "Don't Draw", !object.Settings().RoundDown, valuesBox);
    RoundDownButton = MakeRadio("ERoundVal", "Round Down", object.Settings().RoundDown, valuesBox);
    auto* valuesLayout = new QVBoxLayout(valuesBox);
    valuesLayout->addWidget(dontDrawButton);
    valuesLayout->addWidget(RoundDownButton);

    // The limits set above hold for the opening counts only; they are applied again when a count
    // loses the focus or is confirmed with Enter.
    connect(LinesEdit, &QAbstractSpinBox::editingFinished, this,
            [this] { ApplyWireDetailLimit(LinesEdit, CircleDetailEdit); });
    connect(CirclesEdit, &QAbstractSpinBox::editingFinished, this,
            [this] { ApplyWireDetailLimit(CirclesEdit, LineDetailEdit); });
    connect(colorButton, &QPushButton::clicked, this, [this] { GuardEvent([this] { ChooseColor(); }); });

    auto* middle = new QGridLayout;
    middle->addWidget(axisBox, 0, 0);
    middle->addWidget(lineBox, 0, 1);
    middle->addWidget(valuesBox, 1, 0);
    middle->addWidget(appearanceBox, 1, 1);

    LayOutRows({functionBox, middle}, HelpContext, DefinitionEdit);
}

// Applies both limits without asking which count has the focus. The pairs must stay the same as in
// the constructor's two editingFinished connections.
void TAddRotateDlg::FinishEditing()
{
    ApplyWireDetailLimit(LinesEdit, CircleDetailEdit);
    ApplyWireDetailLimit(CirclesEdit, LineDetailEdit);
}

void TAddRotateDlg::ChooseColor()
{
    // A click on the button does not take the focus from a count on every platform, so the count's
    // editingFinished may not have come yet.
    FinishEditing();
    // The chosen colour stays in the sample until StoreFields reads it, so cancelling the dialog
    // leaves the object's colour alone.
    ColorSample->ChooseColor();
}

// Returns false to keep the dialog open, with the message and the refused field passed to
// RefuseField. SetSettings is reached only after the check has passed, so a refusal stores no
// settings.
bool TAddRotateDlg::StoreFields()
{
    // Must run before the values are read: OK can be chosen with Enter while a count is still
    // being edited, and the detail stored below has to fit the new count.
    FinishEditing();
    const TRotTexts texts{Latin1(DefinitionEdit), Latin1(LoBoundEdit), Latin1(HiBoundEdit), Latin1(Point1XEdit),
                          Latin1(Point1YEdit),    Latin1(Point2XEdit), Latin1(Point2YEdit)};
    const TRotCheck check = CheckRotFields(Object, texts);
    if (!check.Ok) {
        // Indexed by the numeric value of check.Focus, so the order must follow that enumeration.
        // Values 0 and 7 both lead to the definition. A new enumerator needs its entry here, or
        // the index runs past the array.
        QLineEdit* const fields[] = {DefinitionEdit, LoBoundEdit, HiBoundEdit, Point1XEdit,
                                     Point1YEdit,    Point2XEdit, Point2YEdit, DefinitionEdit};
        RefuseField(check.Message, fields[static_cast<int>(check.Focus)]);
        return false;
    }
    // Starts from a copy of the current settings, so whatever is not assigned below keeps its
    // value and the object gets one complete change.
    TRotSettings settings = Object.Settings();
    StoreRotNumbers(texts, check, settings);
    // With neither of the first two checked the result is RotAboutLine, also when the form opened
    // with an axis value that matched no button.
    settings.RotAxis = AboutXButton->isChecked() ? RotAboutX : AboutYButton->isChecked() ? RotAboutY : RotAboutLine;
    settings.Lines = LinesEdit->Value();
    settings.LineDetail = LineDetailEdit->Value();
    settings.Circles = CirclesEdit->Value();
    settings.CircleDetail = CircleDetailEdit->Value();
    settings.Color = ColorSample->Color();
    settings.RoundDown = RoundDownButton->isChecked();
    Object.SetSettings(settings);
    return true;
}

bool RunAddRotateDialog(TRotFuncObj& object, bool addMode)
{
    // activeWindow may be null, which gives a dialog without a parent. exec blocks until the
    // dialog closes, so the reference to object does not outlast this call.
    TAddRotateDlg dialog(object, addMode, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace curvex
