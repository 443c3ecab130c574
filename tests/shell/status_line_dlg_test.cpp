/*
 * Drives the status line dialog through its widgets, found by object name, and checks what lands
 * in the settings. AllSettings ties each settings key to its group box and radio buttons, so that
 * a button's index in its list is the value stored for it. The fixture builds a dialog over one
 * TWindowSettings: tests write forms to it, show the dialog, click, and read the forms back. The
 * last two tests go through RunStatusLineDialog instead, which blocks in its own event loop, so
 * their clicks are queued before the call.
 */
#include "shell/status_line_dlg.h"

#include "graph2d/status_2d.h"
#include "graph3d/status_3d.h"
#include "scripted_prompt.h"
#include "window/window_settings.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace curvex {
namespace {

// Buttons stand in value order, so swapping two of them changes what the tests expect. Initial is
// both the fallback for a missing key and an index into Buttons.
struct TSettingButtons {
    const char* Key;
    std::uint8_t Initial;
    const char* Box;
    std::vector<const char*> Buttons; // by value
};

const std::array<TSettingButtons, 5> AllSettings = {{
    {CenterFormKey2D, InitialCenterForm2D, "BoxCenter2D", {"EView2DCart", "EView2DDeg", "EView2DRad", "EView2DPix"}},
    {MouseFormKey2D,
     InitialMouseForm2D,
     "BoxMouse2D",
     {"EMouse2DCart", "EMouse2DDeg", "EMouse2DRad", "EMouse2DPix", "EMouse2DBmp"}},
    {CenterFormKeyPolar,
     InitialCenterFormPolar,
     "GroupBox2",
     {"EViewPolCart", "EViewPolDeg", "EViewPolRad", "EViewPolPix"}},
    {MouseFormKeyPolar,
     InitialMouseFormPolar,
     "GroupBox3",
     {"EMousePolCart", "EMousePolDeg", "EMousePolRad", "EMousePolPix", "EMousePolBmp"}},
    {MouseFormKey3D, InitialMouseForm3D, "BoxMouse3D", {"E3DCart", "E3DPix", "E3DBmp", "E3DDontShow"}},
}};

// The forms of the three kinds, in kind code order.
std::vector<TStatusFormSection> KindSections() { return {StatusForms2D(), StatusFormsPolar(), StatusForms3D()}; }

class StatusLineDialog : public ::testing::Test {
protected:
    std::uint8_t Form(const TSettingButtons& s) const { return Settings.StatusForm(s.Key, s.Initial); }
    // Keys are compared as std::string because == on C strings would compare addresses. An unknown
    // key gives 255, which no test here expects, so it shows up as a mismatch.
    std::uint8_t Form(const char* key) const
    {
        for (const TSettingButtons& s : AllSettings)
            if (std::string(s.Key) == key)
                return Form(s);
        return 255;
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

    // Settings is declared first because members are built in order and the dialog's constructor
    // is handed it.
    TWindowSettings Settings;
    TStatusLineDlg Dialog{Settings, KindSections()};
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
    // A button's position picks its caption: EMouse2DBmp is fifth in its list, so value 4 must
    // read "Bitmap Pixels". The 3D list has no polar forms, so there value 1 is already "Pixels
    // From Center".
    for (const TSettingButtons& s : AllSettings) {
        const auto& captions = std::string(s.Key) == MouseFormKey3D ? captions3D : captions2D;
        for (std::size_t value = 0; value < s.Buttons.size(); ++value) {
            EXPECT_EQ(Radio(s.Buttons[value])->text(), captions[value]);
            EXPECT_EQ(Radio(s.Buttons[value])->parent()->objectName(), s.Box);
        }
    }
    for (const char* name : {"OKBtn", "CancelBtn", "HelpBtn"})
        EXPECT_NE(Dialog.findChild<QPushButton*>(name), nullptr) << name;
}

// Two rows to a column: the polar box under the 2D one, the 3D box beside
// them at the top, the buttons under it.
TEST_F(StatusLineDialog, BoxesKeepTheirPlaces)
{
    auto* grid = qobject_cast<QGridLayout*>(Dialog.layout());
    ASSERT_NE(grid, nullptr);
    const auto place = [&](QWidget* widget) {
        // getItemPosition leaves its arguments alone for an index outside the layout, so a widget
        // that is not in the grid gives (-1, -1) and matches no expected place.
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(widget), &row, &column, &rows, &columns);
        return std::pair(row, column);
    };
    EXPECT_EQ(place(Dialog.findChild<QGroupBox*>("Box2D")), std::pair(0, 0));
    EXPECT_EQ(place(Dialog.findChild<QGroupBox*>("BoxPolar")), std::pair(1, 0));
    EXPECT_EQ(place(Dialog.findChild<QGroupBox*>("BoxMouse3D")), std::pair(0, 1));
    EXPECT_EQ(place(Dialog.findChild<QPushButton*>("OKBtn")->parentWidget()), std::pair(1, 1));
    EXPECT_EQ(grid->itemAt(grid->indexOf(Dialog.findChild<QGroupBox*>("BoxMouse3D")))->alignment(), Qt::AlignTop);
    EXPECT_EQ(grid->itemAt(grid->indexOf(Dialog.findChild<QGroupBox*>("Box2D")))->alignment(), Qt::Alignment());
}

// One dialog is shown again for every value, so it has to take in the settings at each show and
// not only when built. hide() ends the round because show() on a visible dialog would change
// nothing.
TEST_F(StatusLineDialog, ShowChecksEachSettingsButton)
{
    for (const TSettingButtons& s : AllSettings) {
        for (std::size_t value = 0; value < s.Buttons.size(); ++value) {
            Settings.SetStatusForm(s.Key, static_cast<std::uint8_t>(value));
            Dialog.show();
            EXPECT_TRUE(Radio(s.Buttons[value])->isChecked()) << s.Buttons[value];
            Dialog.hide();
        }
    }
}

TEST_F(StatusLineDialog, OutOfRangeChecksTheInitialValuesButton)
{
    // The number of buttons is the first value past the last one: a center group has values 0 to 3
    // and is given 4.
    for (const TSettingButtons& s : AllSettings)
        Settings.SetStatusForm(s.Key, static_cast<std::uint8_t>(s.Buttons.size()));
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
    // The expected numbers are places in AllSettings: EViewPolRad, for example, is third in its
    // list and gives 2.
    EXPECT_EQ(Form(CenterFormKey2D), 3);
    EXPECT_EQ(Form(MouseFormKey2D), 4);
    EXPECT_EQ(Form(CenterFormKeyPolar), 2);
    EXPECT_EQ(Form(MouseFormKeyPolar), 0);
    EXPECT_EQ(Form(MouseFormKey3D), 1);
}

TEST_F(StatusLineDialog, CancelChangesNothing)
{
    // 9 fits no button, yet Cancel must leave it stored as it is, replaced neither by the initial
    // value nor by the clicked one. The center key was never stored and still reads as its initial
    // value.
    Settings.SetStatusForm(MouseFormKey2D, 9);
    Dialog.show();
    Radio("EView2DRad")->click();
    Radio("EMouse2DPix")->click();
    Click("CancelBtn");
    EXPECT_EQ(Dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Form(CenterFormKey2D), InitialCenterForm2D);
    EXPECT_EQ(Form(MouseFormKey2D), 9);
}

TEST_F(StatusLineDialog, HelpShowsItsTopic)
{
    testing::TRecordingHelp help;
    Click("HelpBtn");
    EXPECT_EQ(help.Topics, std::vector<int>{4010});
    // Help must not accept the dialog: the result stays at 0, where a fresh QDialog starts, while
    // Accepted would be 1.
    EXPECT_EQ(Dialog.result(), 0);
}

// Presses a button of the modal dialog once its loop runs.
void PressInModalDialog(const char* radio, const char* button)
{
    // A zero timer fires only when an event loop runs, here the modal dialog's own, so this has to
    // be called before the blocking call. The captured pointers must still be valid then; the
    // callers pass string literals.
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
    TWindowSettings settings;
    PressInModalDialog("E3DBmp", "OKBtn");
    EXPECT_TRUE(RunStatusLineDialog(settings, KindSections()));
    EXPECT_EQ(settings.StatusForm(MouseFormKey3D, InitialMouseForm3D), 2);
}

TEST(RunStatusLineDialog, FalseOnCancel)
{
    TWindowSettings settings;
    PressInModalDialog("E3DBmp", "CancelBtn");
    EXPECT_FALSE(RunStatusLineDialog(settings, KindSections()));
    EXPECT_EQ(settings.StatusForm(MouseFormKey3D, InitialMouseForm3D), InitialMouseForm3D);
}

} // namespace
} // namespace curvex
