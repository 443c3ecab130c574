/*
 * Checks the zoom, centre and mouse texts of the status line for 2D and 3D windows, and the two
 * number formatters by themselves. A fixture test sets a form in Settings where it needs one,
 * passes a view, a bitmap size and a mouse position to ShowStatus2D or ShowStatus3D, and reads the
 * texts that come back through the listener. The expected texts depend on the zoom, since graph
 * units are pixels from the centre divided by it.
 */
#include "graph2d/status_2d.h"
#include "graph3d/status_3d.h"
#include "window/status_line.h"
#include "window/window_settings.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace curvex {
namespace {

// Calls keeps the reports in order and Captions the latest text of each panel, so a test can check
// either the traffic or the final state.
class TFakePanels final : public TWindowListener {
public:
    void StatusChanged(int panel, const std::string& text) override
    {
        Calls.emplace_back(panel, text);
        // at() throws for a panel outside 0 to 2, so a report to an unknown panel fails the test
        // instead of writing past the array.
        Captions.at(panel) = text;
    }
    std::vector<std::pair<int, std::string>> Calls;
    std::array<std::string, 3> Captions;
};

// googletest makes a fixture object for each test, so Panels starts empty every time.
class StatusLine : public ::testing::Test {
protected:
    const std::string& Zoom() const { return Panels.Captions[StatusPanelZoom]; }
    const std::string& Center() const { return Panels.Captions[StatusPanelCenter]; }
    const std::string& Mouse() const { return Panels.Captions[StatusPanelMouse]; }

    TFakePanels Panels;
    TWindowSettings Settings;
};

// Centre 1.5, -2 in graph units; r 2.5.
const TView2D OffCenterView{20.0L, 30.0L, -40.0L};
// The centre is truncated toward zero: px = 30 + 120 - 100 + 1 = 51,
// py = -40 + 50 - 30 - 1 = -21, i.e. 2.55, -1.05 in graph units.
const TView2D FractionalView{20.0L, 30.7L, -40.9L};
constexpr int BmpWidth = 200, BmpHeight = 100, MouseX = 120, MouseY = 30;

TEST_F(StatusLine, DefaultCartesianView)
{
    ShowStatus2D(Panels, Settings, TView2D{}, true, QSize(400, 300), QPoint(-1, -1));
    EXPECT_EQ(Zoom(), "Zoom: 35");
    EXPECT_EQ(Center(), "Center X:0 Y:0");
    EXPECT_EQ(Mouse(), "");
}

TEST_F(StatusLine, DefaultPolarView)
{
    ShowStatus2D(Panels, Settings, TView2D{}, false, QSize(400, 300), QPoint(-1, -1));
    EXPECT_EQ(Zoom(), "Zoom: 35");
    EXPECT_EQ(Center(), "Center R:0 T:0d");
}

TEST_F(StatusLine, ZoomUsesSixDecimals)
{
    ShowStatus2D(Panels, Settings, TView2D{1.0L / 3.0L, 0, 0}, true, QSize(400, 300), QPoint(-1, -1));
    EXPECT_EQ(Zoom(), "Zoom: 0.333333");
}

TEST_F(StatusLine, CenterForms)
{
    // The angle of (1.5, -2) is -53.1301 degrees, shown as 360 - 53.1301 = 306.8699. Numbers that
    // are no centre form, here 4 and 255, give an empty text.
    const std::pair<int, const char*> cases[] = {
        {FormCartesian, "Center X:1.5 Y:-2"},
        {FormPolarDegrees, "Center R:2.5 T:306.8699d"},
        {FormPolarRadians, "Center R:2.5 T:5.35589r"},
        {FormPixelsFromCenter, "Center(Pix) X:30 Y:-40"},
        {4, ""},
        {255, ""},
    };
    for (const auto& [form, expected] : cases) {
        Settings.SetStatusForm(CenterFormKey2D, static_cast<std::uint8_t>(form));
        ShowStatus2D(Panels, Settings, OffCenterView, true, QSize(BmpWidth, BmpHeight), QPoint(-1, -1));
        EXPECT_EQ(Center(), expected) << "form " << form;
    }
}

TEST_F(StatusLine, CenterPixelsUseGeneralText)
{
    Settings.SetStatusForm(CenterFormKeyPolar, FormPixelsFromCenter);
    ShowStatus2D(Panels, Settings, TView2D{35.0L, 52.5L, -1.0L / 3.0L}, false, QSize(BmpWidth, BmpHeight),
                 QPoint(-1, -1));
    // 15 significant digits, not the five decimals of the graph unit forms.
    EXPECT_EQ(Center(), "Center(Pix) X:52.5 Y:-0.333333333333333");
}

TEST_F(StatusLine, MouseForms)
{
    // With the offset 51, -21 and zoom 20, x is 51 / 20 = 2.55 and y is -21 / 20 = -1.05; the
    // radius is sqrt(2.55 * 2.55 + 1.05 * 1.05) = 2.75772.
    const std::pair<int, const char*> cases[] = {
        {FormCartesian, "Mouse X:2.55 Y:-1.05"},          {FormPolarDegrees, "Mouse R:2.75772 T:337.61986d"},
        {FormPolarRadians, "Mouse R:2.75772 T:5.89258r"}, {FormPixelsFromCenter, "Mouse(Pix) X:51 Y:-21"},
        {FormBitmapPixels, "Mouse W:120 H:30"},           {5, ""},
    };
    for (const auto& [form, expected] : cases) {
        Settings.SetStatusForm(MouseFormKey2D, static_cast<std::uint8_t>(form));
        ShowStatus2D(Panels, Settings, FractionalView, true, QSize(BmpWidth, BmpHeight), QPoint(MouseX, MouseY));
        EXPECT_EQ(Mouse(), expected) << "form " << form;
    }
}

TEST_F(StatusLine, PolarWindowReadsPolarForms)
{
    // For each panel the two window kinds get different forms, so reading the other kind's key
    // would change the text.
    Settings.SetStatusForm(CenterFormKey2D, FormPixelsFromCenter);
    Settings.SetStatusForm(MouseFormKey2D, FormBitmapPixels);
    Settings.SetStatusForm(CenterFormKeyPolar, FormCartesian);
    Settings.SetStatusForm(MouseFormKeyPolar, FormPixelsFromCenter);
    ShowStatus2D(Panels, Settings, FractionalView, false, QSize(BmpWidth, BmpHeight), QPoint(MouseX, MouseY));
    // Unlike the mouse position, the centre keeps its fraction: 30.7 / 20 = 1.535 and -40.9 / 20 =
    // -2.045.
    EXPECT_EQ(Center(), "Center X:1.535 Y:-2.045");
    EXPECT_EQ(Mouse(), "Mouse(Pix) X:51 Y:-21");
    ShowStatus2D(Panels, Settings, FractionalView, true, QSize(BmpWidth, BmpHeight), QPoint(MouseX, MouseY));
    EXPECT_EQ(Center(), "Center(Pix) X:30.7 Y:-40.9");
    EXPECT_EQ(Mouse(), "Mouse W:120 H:30");
}

TEST_F(StatusLine, MiddleColumnAndRowAreTheCentre)
{
    // Halves are whole numbers, also for the odd height: x is 199 - 200 + 1 = 0 and y is 150 - 149
    // - 1 = 0.
    ShowStatus2D(Panels, Settings, TView2D{}, true, QSize(400, 301), QPoint(400 / 2 - 1, 301 / 2 - 1));
    EXPECT_EQ(Mouse(), "Mouse X:0 Y:0");
}

TEST_F(StatusLine, NoMouseGivesEmptyText)
{
    Settings.SetStatusForm(MouseFormKey2D, FormBitmapPixels);
    for (const auto& [x, y] : {std::pair(-1, 10), std::pair(10, -1), std::pair(-1, -1)}) {
        // A real position comes first, so the empty text below proves that the old one was
        // cleared. One negative coordinate is enough for that.
        ShowStatus2D(Panels, Settings, TView2D{}, true, QSize(BmpWidth, BmpHeight), QPoint(5, 5));
        ASSERT_EQ(Mouse(), "Mouse W:5 H:5");
        ShowStatus2D(Panels, Settings, TView2D{}, true, QSize(BmpWidth, BmpHeight), QPoint(x, y));
        EXPECT_EQ(Mouse(), "") << x << ", " << y;
    }
}

// Three rotation angles, then the zoom. The third angle has six decimals, to show the rounding to
// five.
const TView3D RotatedView{30.0L, -12.5L, 45.123456L, 4};

TEST_F(StatusLine, View3DByDefaultShowsNoMouse)
{
    ShowStatus3D(Panels, Settings, RotatedView, QSize(BmpWidth, BmpHeight), QPoint(MouseX, MouseY));
    EXPECT_EQ(Zoom(), "Zoom: 4");
    EXPECT_EQ(Center(), "Rotate X:30 Y:-12.5 Z:45.12346");
    EXPECT_EQ(Mouse(), "");
}

TEST_F(StatusLine, MouseForms3D)
{
    // cx = 120 - 100 + 1 = 21, cy = 50 - 30 - 1 = 19.
    const std::pair<int, const char*> cases[] = {
        {Form3DCartesian, "Mouse X:5.25 Y:4.75"},
        {Form3DPixelsFromCenter, "Mouse(Pix) X:21 Y:19"},
        {Form3DBitmapPixels, "Mouse W:120 H:30"},
        {Form3DDontShow, ""},
        {4, ""},
    };
    // Zoom 4 turns the offset 21, 19 into 21 / 4 = 5.25 and 19 / 4 = 4.75.
    for (const auto& [form, expected] : cases) {
        Settings.SetStatusForm(MouseFormKey3D, static_cast<std::uint8_t>(form));
        ShowStatus3D(Panels, Settings, RotatedView, QSize(BmpWidth, BmpHeight), QPoint(MouseX, MouseY));
        EXPECT_EQ(Mouse(), expected) << "form " << form;
        ShowStatus3D(Panels, Settings, RotatedView, QSize(BmpWidth, BmpHeight), QPoint(MouseX, -1));
        EXPECT_EQ(Mouse(), "") << "form " << form;
    }
}

TEST_F(StatusLine, EveryTextIsReportedChangedOrNot)
{
    ShowStatus2D(Panels, Settings, TView2D{}, true, QSize(400, 300), QPoint(-1, -1));
    ShowStatus2D(Panels, Settings, TView2D{}, true, QSize(400, 300), QPoint(-1, -1));
    // Two calls with three panels each. Calls[3] is therefore the first report of the second call,
    // sent although its text is the same.
    EXPECT_EQ(Panels.Calls.size(), 6u);
    EXPECT_EQ(Panels.Calls[3], std::pair(0, std::string("Zoom: 35")));
}

TEST(StatusLineNumbers, FormatValue15_5)
{
    // Rounds to five decimals and drops trailing zeros. A small negative value rounds to zero but
    // keeps its sign, hence "-0".
    const std::pair<long double, const char*> cases[] = {
        {0.0L, "0"},
        {2.5L, "2.5"},
        {-1.0L / 3.0L, "-0.33333"},
        {2.0L / 3.0L, "0.66667"},
        {35.0L, "35"},
        {123456.789012L, "123456.78901"},
        {0.000004L, "0"},
        {-0.000004L, "-0"},
    };
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(FormatValue15_5(x), expected) << static_cast<double>(x);
}

TEST(StatusLineNumbers, GeneralFloatText)
{
    // Rounds to 15 significant digits. Fixed notation ends below 1e15, and sixteen nines round up
    // to 1E16; on the small side 0.00001 is still fixed while 0.000001 turns into 1E-6. Negative
    // zero loses its sign here, unlike in FormatValue15_5.
    const std::pair<long double, const char*> cases[] = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {35000.0L, "35000"},
        {0.5L, "0.5"},
        {-2.5L, "-2.5"},
        {0.1L, "0.1"},
        {30.7L, "30.7"},
        {1.0L / 3.0L, "0.333333333333333"},
        {2.0L / 3.0L, "0.666666666666667"},
        {1000000.0L / 3.0L, "333333.333333333"},
        {999999999999999.0L, "999999999999999"},
        {9999999999999999.0L, "1E16"},
        {1e15L, "1E15"},
        {1e20L, "1E20"},
        {-1.25e100L, "-1.25E100"},
        {0.00001L, "0.00001"},
        {0.0000123L, "0.0000123"},
        {0.000001L, "1E-6"},
        {-2.5e-6L, "-2.5E-6"},
        {std::numeric_limits<long double>::infinity(), "INF"},
        {-std::numeric_limits<long double>::infinity(), "-INF"},
        {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
    };
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(GeneralFloatText(x), expected) << static_cast<double>(x);
}

TEST(StatusLineNumbers, IgnoreTheProcessLocale)
{
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    char probe[16];
    // The probe shows that the locale really writes a decimal comma; without one the test would
    // prove nothing.
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    const std::string general = GeneralFloatText(2.5L);
    const std::string fixed = FormatValue15_5(2.5L);
    // The locale belongs to the whole process, so it is put back before the checks: a failing
    // ASSERT leaves the test at once and would pass the comma on to later tests.
    std::setlocale(LC_ALL, "C");
    ASSERT_STREQ(probe, "1,5") << "locale does not use a decimal comma";
    EXPECT_EQ(general, "2.5");
    EXPECT_EQ(fixed, "2.5");
}

} // namespace
} // namespace curvex
