#include "shell/status_line_dlg.h"

#include "window/status_line.h"
#include "platform/qt_dialog_util.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <tuple>

namespace curvex {
namespace {

constexpr int StatusLineHelpContext = 4010;

QGroupBox* MakeBox(const char* name, const char* caption, QWidget* parent)
{
    auto* box = new QGroupBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

TStatusLineDlg::TStatusLineDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("StatusLineDlg");
    setWindowTitle("Status Line Settings");

    auto* box2D = MakeBox("Box2D", "2D Cartesian Settings", this);
    auto* boxCenter2D = MakeBox("BoxCenter2D", "View Center", box2D);
    auto* boxMouse2D = MakeBox("BoxMouse2D", "Mouse Position", box2D);
    auto* boxPolar = MakeBox("BoxPolar", "Polar Settings", this);
    auto* boxCenterPolar = MakeBox("GroupBox2", "View Center", boxPolar);
    auto* boxMousePolar = MakeBox("GroupBox3", "Mouse Position", boxPolar);
    auto* box3D = MakeBox("BoxMouse3D", "3D Mouse Position Settings", this);

    Groups[0] = {AddRadioGroup(boxCenter2D, {{"EView2DCart", "Graph Cartesian"},
                                             {"EView2DDeg", "Graph Polar (Degrees)"},
                                             {"EView2DRad", "Graph Polar (Radians)"},
                                             {"EView2DPix", "Pixels From Center"}}),
                 &CenterForm2D, InitialCenterForm2D};
    Groups[1] = {AddRadioGroup(boxMouse2D, {{"EMouse2DCart", "Graph Cartesian"},
                                            {"EMouse2DDeg", "Graph Polar (Degrees)"},
                                            {"EMouse2DRad", "Graph Polar (Radians)"},
                                            {"EMouse2DPix", "Pixels From Center"},
                                            {"EMouse2DBmp", "Bitmap Pixels"}}),
                 &MouseForm2D, InitialMouseForm2D};
    Groups[2] = {AddRadioGroup(boxCenterPolar, {{"EViewPolCart", "Graph Cartesian"},
                                                {"EViewPolDeg", "Graph Polar (Degrees)"},
                                                {"EViewPolRad", "Graph Polar (Radians)"},
                                                {"EViewPolPix", "Pixels From Center"}}),
                 &CenterFormPolar, InitialCenterFormPolar};
    Groups[3] = {AddRadioGroup(boxMousePolar, {{"EMousePolCart", "Graph Cartesian"},
                                               {"EMousePolDeg", "Graph Polar (Degrees)"},
                                               {"EMousePolRad", "Graph Polar (Radians)"},
                                               {"EMousePolPix", "Pixels From Center"},
                                               {"EMousePolBmp", "Bitmap Pixels"}}),
                 &MouseFormPolar, InitialMouseFormPolar};
    Groups[4] = {AddRadioGroup(box3D, {{"E3DCart", "Graph Cartesian"},
                                       {"E3DPix", "Pixels From Center"},
                                       {"E3DBmp", "Bitmap Pixels"},
                                       {"E3DDontShow", "Don't Show"}}),
                 &MouseForm3D, InitialMouseForm3D};

    for (const auto& [outer, center, mouse] : {std::tuple(box2D, boxCenter2D, boxMouse2D),
                                               std::tuple(boxPolar, boxCenterPolar, boxMousePolar)}) {
        auto* row = new QHBoxLayout(outer);
        row->addWidget(center);
        row->addWidget(mouse);
    }

    QDialogButtonBox* buttons = MakeDialogButtons(
        this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, StatusLineHelpContext);
    buttons->setOrientation(Qt::Vertical);

    auto* grid = new QGridLayout(this);
    grid->addWidget(box2D, 0, 0);
    grid->addWidget(boxPolar, 1, 0);
    grid->addWidget(box3D, 0, 1, Qt::AlignTop);
    grid->addWidget(buttons, 1, 1, Qt::AlignBottom | Qt::AlignRight);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    LoadSettings();
}

QButtonGroup* TStatusLineDlg::AddRadioGroup(QGroupBox* box,
                                            std::initializer_list<std::pair<const char*, const char*>> buttons)
{
    auto* group = new QButtonGroup(box);
    auto* column = new QVBoxLayout(box);
    int value = 0;
    for (const auto& [name, caption] : buttons) {
        auto* button = new QRadioButton(QString::fromLatin1(caption), box);
        button->setObjectName(QString::fromLatin1(name));
        group->addButton(button, value++);
        column->addWidget(button);
    }
    column->addStretch();
    return group;
}

void TStatusLineDlg::LoadSettings()
{
    for (const TSettingGroup& group : Groups) {
        QAbstractButton* button = group.Buttons->button(*group.Setting);
        if (!button)
            button = group.Buttons->button(group.Initial);
        button->setChecked(true);
    }
}

void TStatusLineDlg::StoreSettings()
{
    for (const TSettingGroup& group : Groups) {
        const int checked = group.Buttons->checkedId();
        if (checked >= 0)
            *group.Setting = static_cast<std::uint8_t>(checked);
    }
}

void TStatusLineDlg::accept()
{
    StoreSettings();
    QDialog::accept();
}

void TStatusLineDlg::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        LoadSettings();
    QDialog::showEvent(event);
}

bool RunStatusLineDialog(QWidget* parent)
{
    TStatusLineDlg dialog(parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace curvex
