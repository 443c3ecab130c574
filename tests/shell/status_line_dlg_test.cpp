#include "shell/status_line_dlg.h"

#include "window/status_line.h"
#include "scripted_prompt.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace curvex {
namespace {

struct TSettingButtons {
    std::uint8_t* Setting;
    std::uint8_t Initial;
    const char* Box;
    std::vector<const char*> Buttons; // by value
};

const std::array<TSettingButtons, 5> AllSettings = {{
    {&CenterForm2D, InitialCenterForm2D, "BoxCenter2D",
     {"EView2DCart", "EView2DDeg", "EView2DRad", "EView2DPix"}},
    {&MouseForm2D, InitialMouseForm2D, "BoxMouse2D",
     {"EMouse2DCart", "EMouse2DDeg", "EMouse2DRad", "EMouse2DPix", "EMouse2DBmp"}},
    {&CenterFormPolar, InitialCenterFormPolar, "GroupBox2",
     {"EViewPolCart", "EViewPolDeg", "EViewPolRad", "EViewPolPix"}},
    {&MouseFormPolar, InitialMouseFormPolar, "GroupBox3",
     {"EMousePolCart", "EMousePolDeg", "EMousePolRad", "EMousePolPix", "EMousePolBmp"}},
    {&MouseForm3D, InitialMouseForm3D, "BoxMouse3D",
     {"E3DCart", "E3DPix", "E3DBmp", "E3DDontShow"}},
}};

class StatusLineDialog : public ::testing::Test {
protected:
    void SetUp() override { ResetSettings(); }
    void TearDown() override { ResetSettings(); }
    static void ResetSettings()
    {
        for (const TSettingButtons& s : AllSettings)
            *s.Setting = s.Initial;
    }
    QRadioButton* Radio(const char* name) const
    {
        auto* button = Dialog.findChild<QRadioButton*>(name);
        EXPECT_NE(button, nullptr) << name;
        return button;
    }
    void Click(const char* name) const
    {
        auto* button = Dialog.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    TStatusLineDlg Dialog;
};

TEST_F(StatusLineDialog, CaptionsAndGroups)
{
    EXPECT_EQ(Dialog.windowTitle(), "Status Line Settings");
    const std::pair<const char*, const char*> boxes[] = {
        {"Box2D", "2D Cartesian Settings"},
        {"BoxCenter2D", "View Center"},
        {"BoxMouse2D", "Mouse Position"},
        {"BoxPolar", "Polar Settings"},
        {"GroupBox2", "View Center"},
        {"GroupBox3", "Mouse Position"},
        {"BoxMouse3D", "3D Mouse Position Settings"},
    };
    for (const auto& [name, caption] : boxes) {
        auto* box = Dialog.findChild<QGroupBox*>(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->title(), caption);
    }
    EXPECT_EQ(Dialog.findChild<QGroupBox*>("BoxCenter2D")->parent(), Dialog.findChild<QGroupBox*>("Box2D"));
    EXPECT_EQ(Dialog.findChild<QGroupBox*>("GroupBox3")->parent(), Dialog.findChild<QGroupBox*>("BoxPolar"));
    const std::vector<const char*> captions2D = {"Graph Cartesian", "Graph Polar (Degrees)", "Graph Polar (Radians)",
                                                 "Pixels From Center", "Bitmap Pixels"};
    const std::vector<const char*> captions3D = {"Graph Cartesian", "Pixels From Center", "Bitmap Pixels",
                                                 "Don't Show"};
    for (const TSettingButtons& s : AllSettings) {
        const auto& captions = s.Setting == &MouseForm3D ? captions3D : captions2D;
        for (std::size_t value = 0; value < s.Buttons.size(); ++value) {
            EXPECT_EQ(Radio(s.Buttons[value])->text(), captions[value]);
            EXPECT_EQ(Radio(s.Buttons[value])->parent()->objectName(), s.Box);
        }
    }
    for (const char* name : {"OKBtn", "CancelBtn", "HelpBtn"})
        EXPECT_NE(Dialog.findChild<QPushButton*>(name), nullptr) << name;
}

TEST_F(StatusLineDialog, ShowChecksEachSettingsButton)
{
    for (const TSettingButtons& s : AllSettings) {
        for (std::size_t value = 0; value < s.Buttons.size(); ++value) {
            *s.Setting = static_cast<std::uint8_t>(value);
            Dialog.show();
            EXPECT_TRUE(Radio(s.Buttons[value])->isChecked()) << s.Buttons[value];
            Dialog.hide();
        }
    }
}

TEST_F(StatusLineDialog, OutOfRangeChecksTheInitialValuesButton)
{
    for (const TSettingButtons& s : AllSettings)
        *s.Setting = static_cast<std::uint8_t>(s.Buttons.size());
    Dialog.show();
    for (const TSettingButtons& s : AllSettings)
        EXPECT_TRUE(Radio(s.Buttons[s.Initial])->isChecked()) << s.Buttons[s.Initial];
}

TEST_F(StatusLineDialog, OkStoresEveryGroup)
{
    Dialog.show();
    for (const char* name : {"EView2DPix", "EMouse2DBmp", "EViewPolRad", "EMousePolCart", "E3DPix"})
        Radio(name)->click();
    Click("OKBtn");
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CenterForm2D, 3);
    EXPECT_EQ(MouseForm2D, 4);
    EXPECT_EQ(CenterFormPolar, 2);
    EXPECT_EQ(MouseFormPolar, 0);
    EXPECT_EQ(MouseForm3D, 1);
}

TEST_F(StatusLineDialog, CancelChangesNothing)
{
    MouseForm2D = 9;
    Dialog.show();
    Radio("EView2DRad")->click();
    Radio("EMouse2DPix")->click();
    Click("CancelBtn");
    EXPECT_EQ(Dialog.result(), QDialog::Rejected);
    EXPECT_EQ(CenterForm2D, InitialCenterForm2D);
    EXPECT_EQ(MouseForm2D, 9);
}

TEST_F(StatusLineDialog, HelpShowsItsTopic)
{
    testing::TRecordingHelp help;
    Click("HelpBtn");
    EXPECT_EQ(help.Topics, std::vector<int>{4010});
    EXPECT_EQ(Dialog.result(), 0);
}

// Presses a button of the modal dialog once its loop runs.
void PressInModalDialog(const char* radio, const char* button)
{
    QTimer::singleShot(0, [radio, button] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        if (radio)
            modal->findChild<QRadioButton*>(radio)->click();
        modal->findChild<QPushButton*>(button)->click();
    });
}

TEST(RunStatusLineDialog, TrueAndStoredOnOk)
{
    PressInModalDialog("E3DBmp", "OKBtn");
    EXPECT_TRUE(RunStatusLineDialog());
    EXPECT_EQ(MouseForm3D, 2);
    MouseForm3D = InitialMouseForm3D;
}

TEST(RunStatusLineDialog, FalseOnCancel)
{
    PressInModalDialog("E3DBmp", "CancelBtn");
    EXPECT_FALSE(RunStatusLineDialog());
    EXPECT_EQ(MouseForm3D, InitialMouseForm3D);
}

} // namespace
} // namespace curvex
