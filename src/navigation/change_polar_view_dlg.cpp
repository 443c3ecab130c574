#include "navigation/change_polar_view_dlg.h"

#include "engine/x87.h"
#include "navigation/number_text.h"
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
    edit->setText(QString::fromLatin1(text.c_str()));
    edit->setCursorPosition(0);
}

} // namespace

TChangePolarViewDlg::TChangePolarViewDlg(QWidget* parent)
    : TChange2DViewDlg(parent, {"GroupBox2", "View Center (Cartesian Coordinates)", "GroupBox3", HelpContext})
{
    setObjectName("ChangePolarViewDlg");
    setWindowTitle("Change Polar View");
    GroupBox1 = Named(new QGroupBox("View Center (Polar Coordinates)", this), "GroupBox1");
    Label3 = Named(new QLabel("R=", GroupBox1), "Label3");
    Label4 = Named(new QLabel("Theta =", GroupBox1), "Label4");
    EPolarR = Named(new QLineEdit(GroupBox1), "EPolarR");
    EPolarTheta = Named(new QLineEdit(GroupBox1), "EPolarTheta");
    for (QLineEdit* edit : {EPolarR, EPolarTheta}) {
        edit->setMaxLength(50);
        edit->setMinimumWidth(ECartesianX->minimumWidth());
    }
    Label3->setBuddy(EPolarR);
    Label4->setBuddy(EPolarTheta);
    ThetaBox = Named(new QGroupBox("Theta Type", GroupBox1), "ThetaBox");
    EDegrees = Named(new QRadioButton("Degrees", ThetaBox), "EDegrees");
    ERadians = Named(new QRadioButton("Radians", ThetaBox), "ERadians");
    auto* units = new QVBoxLayout(ThetaBox);
    units->addWidget(EDegrees);
    units->addWidget(ERadians);
    for (QRadioButton* button : {EDegrees, ERadians})
        connect(button, &QRadioButton::clicked, this, [this] { GuardEvent([this] { ERadDegClick(); }); });

    auto* grid = new QGridLayout(GroupBox1);
    grid->addWidget(Label3, 0, 0);
    grid->addWidget(EPolarR, 0, 1);
    grid->addWidget(Label4, 1, 0);
    grid->addWidget(EPolarTheta, 1, 1);
    grid->addWidget(ThetaBox, 0, 2, 2, 1);
    grid->setColumnStretch(1, 1);
    DialogLayout->insertWidget(0, GroupBox1);
    setTabOrder(EPolarR, EPolarTheta);
    setTabOrder(EPolarTheta, EDegrees);
    setTabOrder(ERadians, ECartesianX);
}

void TChangePolarViewDlg::LoadView(const TView2D& view)
{
    (ThetaInRadians ? ERadians : EDegrees)->setChecked(true);
    TChange2DViewDlg::LoadView(view);
}

std::string TChangePolarViewDlg::ThetaText(long double theta) const
{
    return FormatValue15(ThetaInRadians ? theta : theta * RadToDeg);
}

void TChangePolarViewDlg::UpdateFromPixels()
{
    TChange2DViewDlg::UpdateFromPixels();
    CartesianToPolar(CenterX, CenterY, PolarR, PolarTheta);
    SetText(EPolarR, FormatValue15(PolarR));
    SetText(EPolarTheta, ThetaText(PolarTheta));
}

bool TChangePolarViewDlg::MoveToPolar(long double r, long double theta, QLineEdit* edit, long double restore)
{
    long double s, c;
    x87::SinCos(theta, s, c);
    if (const auto pixels = GraphToPixels(r * c, r * s)) {
        SetPixels(*pixels);
        return true;
    }
    if (Prompt().Show(TMsgKind::Error,
                      "View Center Out of Range. The X and Y Pixels Must be <= 1,000,000 and >= -1,000,000",
                      mbOK | mbCancel) == TMsgResult::Cancel)
        SetText(edit, edit == EPolarR ? FormatValue15(restore) : ThetaText(restore));
    edit->setFocus();
    return false;
}

bool TChangePolarViewDlg::EPolarRExit()
{
    long double r = 0;
    if (!EvalField("R Center Value", EPolarR, r)) {
        EPolarR->setFocus();
        return false;
    }
    return r == PolarR || MoveToPolar(r, PolarTheta, EPolarR, PolarR);
}

bool TChangePolarViewDlg::EPolarThetaExit()
{
    long double t = 0;
    if (!EvalField("Theta Center Value", EPolarTheta, t)) {
        EPolarTheta->setFocus();
        return false;
    }
    if (!ThetaInRadians)
        t *= DegToRad;
    if (t == PolarTheta)
        return true;
    constexpr long double twoPi = 2 * x87::Pi;
    t -= x87::Trunc(t * InverseTwoPi) * twoPi;
    if (t < 0)
        t = twoPi - std::fabs(t);
    return MoveToPolar(PolarR, t, EPolarTheta, PolarTheta);
}

void TChangePolarViewDlg::ERadDegClick()
{
    ThetaInRadians = ERadians->isChecked();
    SetText(EPolarTheta, ThetaText(PolarTheta));
}

QWidget* TChangePolarViewDlg::FieldOf(QWidget* widget) const
{
    for (QWidget* field : {static_cast<QWidget*>(EPolarR), static_cast<QWidget*>(EPolarTheta)})
        if (widget == field)
            return field;
    return TChange2DViewDlg::FieldOf(widget);
}

bool TChangePolarViewDlg::RunExit(QWidget* field)
{
    if (field == EPolarR)
        return EPolarRExit();
    if (field == EPolarTheta)
        return EPolarThetaExit();
    return TChange2DViewDlg::RunExit(field);
}

bool ShowChangePolarViewDlg(TView2D& view, QWidget* parent)
{
    return RunViewDialog<TChangePolarViewDlg>(view, parent ? parent : QApplication::activeWindow());
}

} // namespace curvex
