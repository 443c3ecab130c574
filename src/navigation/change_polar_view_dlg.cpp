/*
 * Adds a polar form of the view centre on top of the Cartesian and pixel forms kept by the base
 * dialog. A typed R or theta is evaluated, turned into a Cartesian point and rounded to whole
 * pixels; setting those pixels then recomputes the other forms, so the polar fields show the
 * rounded centre and not the typed one. PolarR and PolarTheta hold the values behind the two
 * texts, with theta in radians whatever unit is shown. The unit itself is the global
 * ThetaInRadians, which outlives the dialog.
 */
#include "navigation/change_polar_view_dlg.h"

#include "engine/number_text.h"
#include "engine/x87.h"
#include "platform/prompt.h"
#include "platform/qt_dialog_util.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <cmath>

namespace curvex {
namespace {

constexpr long double RadToDeg = 57.295779513082320877L;
constexpr long double DegToRad = 0.017453292519943295769L;
constexpr long double InverseTwoPi = 0.15915494309189533577L;

void SetText(QLineEdit* edit, const std::string& text)
{
    // A number wider than the field would otherwise show its tail; with the cursor at the start
    // its leading digits stay in sight.
    edit->setText(QString::fromLatin1(text.c_str()));
    edit->setCursorPosition(0);
}

} // namespace

// HelpContext here is this class's own 2015, which hides the base's 1010. The base groups are
// named GroupBox2 and GroupBox3 because the polar box below takes GroupBox1.
TChangePolarViewDlg::TChangePolarViewDlg(QWidget* parent)
    : TChange2DViewDlg(parent, {"GroupBox2", "View Center (Cartesian Coordinates)", "GroupBox3", HelpContext})
{
    setObjectName("ChangePolarViewDlg");
    setWindowTitle("Change Polar View");
    auto* polarBox = Named(new QGroupBox("View Center (Polar Coordinates)", this), "GroupBox1");
    auto* rLabel = Named(new QLabel("R=", polarBox), "Label3");
    auto* thetaLabel = Named(new QLabel("Theta =", polarBox), "Label4");
    REdit = Named(new QLineEdit(polarBox), "EPolarR");
    ThetaEdit = Named(new QLineEdit(polarBox), "EPolarTheta");
    for (QLineEdit* edit : {REdit, ThetaEdit}) {
        edit->setMaxLength(50);
        edit->setMinimumWidth(GraphXField()->minimumWidth());
    }
    rLabel->setBuddy(REdit);
    thetaLabel->setBuddy(ThetaEdit);
    auto* thetaBox = Named(new QGroupBox("Theta Type", polarBox), "ThetaBox");
    DegreesButton = Named(new QRadioButton("Degrees", thetaBox), "EDegrees");
    RadiansButton = Named(new QRadioButton("Radians", thetaBox), "ERadians");
    auto* units = new QVBoxLayout(thetaBox);
    units->addWidget(DegreesButton);
    units->addWidget(RadiansButton);
    // clicked answers the user and not setChecked, so LoadView can preset a button without running
    // ChangeThetaUnit.
    for (QRadioButton* button : {DegreesButton, RadiansButton})
        connect(button, &QRadioButton::clicked, this, [this] { GuardEvent([this] { ChangeThetaUnit(); }); });

    auto* grid = new QGridLayout(polarBox);
    grid->addWidget(rLabel, 0, 0);
    grid->addWidget(REdit, 0, 1);
    grid->addWidget(thetaLabel, 1, 0);
    grid->addWidget(ThetaEdit, 1, 1);
    grid->addWidget(thetaBox, 0, 2, 2, 1);
    grid->setColumnStretch(1, 1);
    InsertTopBox(polarBox);
    // The polar widgets are created after the base's, so by default Tab would reach them last
    // although their box stands on top. These calls put them ahead of the graph X field.
    setTabOrder(REdit, ThetaEdit);
    setTabOrder(ThetaEdit, DegreesButton);
    setTabOrder(RadiansButton, GraphXField());
}

// Not virtual: RunViewDialog reaches this version because its template argument names the exact
// dialog type. Called through a base pointer, the radio buttons would stay unset.
void TChangePolarViewDlg::LoadView(const TView2D& view)
{
    (ThetaInRadians ? RadiansButton : DegreesButton)->setChecked(true);
    TChange2DViewDlg::LoadView(view);
}

std::string TChangePolarViewDlg::ThetaText(long double theta) const
{
    return FormatValue15(ThetaInRadians ? theta : theta * RadToDeg);
}

void TChangePolarViewDlg::UpdateFromPixels()
{
    // The base goes first because it brings GraphCenter up to date; the polar form would otherwise
    // be computed from the previous centre.
    TChange2DViewDlg::UpdateFromPixels();
    const auto [centerX, centerY] = GraphCenter();
    CartesianToPolar(centerX, centerY, PolarR, PolarTheta);
    SetText(REdit, FormatValue15(PolarR));
    SetText(ThetaEdit, ThetaText(PolarTheta));
}

// At zoom 35, r = 1.01 with theta = 0 gives x = 1.01, which is 35.35 pixels and rounds to 35, so R
// comes back as 1.
bool TChangePolarViewDlg::MoveToPolar(long double r, long double theta, QLineEdit* edit, long double restore)
{
    long double s, c;
    x87::SinCos(theta, s, c);
    if (const auto pixels = GraphToPixels(r * c, r * s)) {
        SetPixels(*pixels);
        return true;
    }
    // OK keeps the refused text for correction, while Cancel puts the stored value back. Both
    // return false with the focus on the field, so the caller treats the field as not accepted.
    if (Prompt().Show(TMsgKind::Error,
                      "View Center Out of Range. The X and Y Pixels Must be <= 1,000,000 and >= -1,000,000",
                      mbOK | mbCancel) == TMsgResult::Cancel)
        SetText(edit, edit == REdit ? FormatValue15(restore) : ThetaText(restore));
    edit->setFocus();
    return false;
}

bool TChangePolarViewDlg::CommitRField()
{
    long double r = 0;
    if (!EvalField("R Center Value", REdit, r)) {
        REdit->setFocus();
        return false;
    }
    // A value equal to the stored one passes without touching the pixels; another r moves the
    // centre along the current theta.
    return r == PolarR || MoveToPolar(r, PolarTheta, REdit, PolarR);
}

bool TChangePolarViewDlg::CommitThetaField()
{
    long double t = 0;
    if (!EvalField("Theta Center Value", ThetaEdit, t)) {
        ThetaEdit->setFocus();
        return false;
    }
    if (!ThetaInRadians)
        t *= DegToRad;
    if (t == PolarTheta)
        return true;
    // Brings theta into one turn from 0. 450 degrees is 7.854 radians, or 1.25 turns, so one turn
    // comes off and 1.571 remains; -90 degrees loses no whole turn and becomes 6.283 - 1.571 =
    // 4.712.
    constexpr long double twoPi = 2 * x87::Pi;
    t -= x87::Trunc(t * InverseTwoPi) * twoPi;
    if (t < 0)
        t = twoPi - std::fabs(t);
    return MoveToPolar(PolarR, t, ThetaEdit, PolarTheta);
}

void TChangePolarViewDlg::ChangeThetaUnit()
{
    // The text is rebuilt from the stored radians, not converted from what the field shows, so
    // switching back and forth adds up no rounding. The unit changes at once and stays changed
    // even if the dialog is cancelled.
    ThetaInRadians = RadiansButton->isChecked();
    SetText(ThetaEdit, ThetaText(PolarTheta));
}

QWidget* TChangePolarViewDlg::FieldOf(QWidget* widget) const
{
    for (QWidget* field : {static_cast<QWidget*>(REdit), static_cast<QWidget*>(ThetaEdit)})
        if (widget == field)
            return field;
    return TChange2DViewDlg::FieldOf(widget);
}

// FieldOf and this method must know the same fields; one added to the dialog has to be entered in
// both.
bool TChangePolarViewDlg::CommitField(QWidget* field)
{
    if (field == REdit)
        return CommitRField();
    if (field == ThetaEdit)
        return CommitThetaField();
    return TChange2DViewDlg::CommitField(field);
}

bool ShowChangePolarViewDlg(TView2D& view, QWidget* parent)
{
    return RunViewDialog<TChangePolarViewDlg>(view, parent ? parent : QApplication::activeWindow());
}

} // namespace curvex
