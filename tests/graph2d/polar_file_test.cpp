/*
 * Checks that a polar graph window survives a trip through its file and that the loader turns away
 * values out of range. The tests save a window, then compare the raw bytes and the loaded fields,
 * or patch one field in the saved bytes and load the result. The offset constants chain from one
 * block of the body to the next, so a change in one block's size moves every position after it. A
 * patched file needs its checksums renewed before it is loaded.
 */
#include "graph2d/func_polar_win.h"
#include "graph2d/polar_file.h"

#include "../persist/persist_test_util.h"
#include "scripted_prompt.h"

#include <cmath>
#include <limits>

namespace curvex::testing {
namespace {

constexpr const char* Corrupt = "Error In File; File Data Is Corrupted";

// Offsets in the file of a window whose first function is at FirstFunction.
constexpr std::size_t BodyStart = 63;
// The four bytes skipped are two 16-bit bitmap sizes, height first, which puts the view at 63 + 4
// = 67.
constexpr std::size_t ViewAt = BodyStart + 4;
// The view is three 10-byte numbers, zoom first and then the centre, so the settings start at 67 +
// 30 = 97.
constexpr std::size_t SettingsAt = ViewAt + 30;
constexpr std::size_t FontAt = SettingsAt + SettingsPolarRecordSize;
constexpr std::size_t CountAt = FontAt + 39;
// The count is a 16-bit number. With a settings record of 3749 bytes it lies at 97 + 3749 + 39 =
// 3885, and the first function at 3887.
constexpr std::size_t FirstFunction = CountAt + 2;
// Behind the fixed record come the byte of the variable set and then the length byte of the
// definition; the last damage cases patch these two.
constexpr std::size_t CalcAt = FirstFunction + PolarFuncRecordSize;

// Six bytes precede the angles, the last two of them the axis count, and each angle takes 10
// bytes: AngleAt(2) is 97 + 6 + 20 = 123.
std::size_t AngleAt(int i) { return SettingsAt + 6 + 10 * static_cast<std::size_t>(i); }

// Returns false when Open fails as well as when the load does. A wrong kind only records a test
// failure, and the load still goes ahead.
bool ReadPolar(const std::string& path, TGraphPolarData& data)
{
    TGraphFileReader reader;
    int kind = 0;
    if (!reader.Open(path, kind))
        return false;
    EXPECT_EQ(kind, PolarKind().Code);
    return LoadPolarGraphData(reader, data);
}

class PolarFileTest : public TPersistTest {
protected:
    // A window away from the defaults with two curves, a label and a fill.
    void MakeSample()
    {
        Window.ApplyBitmapSize(400, 300);
        Window.MutableView() = {12.5L, -70, 35.5L};
        TSettingsPolar& s = Window.MutableSettings();
        s.BackColor = MakeColor(1, 2, 3);
        // The three angles in use ascend strictly and stay within 0 up to but not including 360,
        // as the loader demands.
        s.AxisCount = 3;
        s.AxisAngles = {10, 22.5L, 359.5L, 7, 7}; // beyond the count: ignored
        s.AxisColor = MakeColor(4, 5, 6);
        s.AxisWidth = 10;
        // Style 4, dash length 10 and 8 decimals sit at the upper limit; the damage cases show
        // that one more is refused.
        s.AxisStyle = 4;
        // The typed text and its value are separate fields of the record, so both are set here and
        // both are compared after loading.
        s.TickIncrStr = "pi/4";
        s.TickIncr = 0.785398163397448309616L;
        s.TickType = 1;
        s.TickColor = MakeColor(7, 8, 9);
        s.DashLength = 10;
        s.CircleWidth = 3;
        s.CircleStyle = 2;
        s.ShowLabels = false;
        s.LabelDecimals = 8;
        s.RestrictRadius = true;
        s.RestrictAmtStr = "2e";
        s.RestrictAmt = 5.43656365691809047072L;
        for (const char* text : {"1+cos(theta)", "x/2"}) {
            auto object = std::make_unique<TPolarFuncObj>();
            // A failing ASSERT leaves only this helper; the calling test goes on with a
            // half-filled window.
            ASSERT_TRUE(object->Calc().SetFunction(TVarSet::vsPolar, text));
            auto settings = object->Settings();
            settings.LoBoundStr = "-100pi";
            // The bound, the 10000 samples and the line width of 10 are again limits: -101pi,
            // 10001 and 11 are refused.
            settings.LoBound = -PolarBoundLimit;
            settings.Samples = 10000;
            settings.Color = MakeColor(200, 100, 0);
            settings.LineWidth = 10;
            object->SetSettings(settings);
            ASSERT_TRUE(Window.AddFunction(std::move(object)));
        }
        Window.Labels().Append(CreateLabel(LabelCodeLine));
        Window.AppendFillRecord({5, 6, clRed, 2});
    }

    TFuncPolarWin Window;
};

TEST_F(PolarFileTest, NewWindowSavesToItsSize)
{
    Window.InitNewGraph();
    const std::string path = PathOf("new.cxf");
    ASSERT_TRUE(Window.SaveGraphToFile(path));
    const TFileBytes bytes = ReadAll(path);
    // The terms follow the file: header, height, width, view, settings, font, then four 16-bit
    // numbers, the first being the function count. An empty window therefore takes 3893 bytes.
    EXPECT_EQ(bytes.size(), 63u + 2 + 2 + 30 + 3749 + 39 + 2 + 2 + 2 + 2);
    EXPECT_EQ(bytes[38 + 15], PolarKind().Code);
    // A new window starts with eight axes.
    EXPECT_EQ(Int16At(bytes, SettingsAt + 4), 8);
    EXPECT_EQ(Int16At(bytes, SettingsAt + 3679), 5); // DashLength
}

TEST_F(PolarFileTest, RoundTripKeepsEveryFieldAndTheBytes)
{
    MakeSample();
    const std::string path = PathOf("sample.cxf");
    ASSERT_TRUE(Window.SaveGraphToFile(path));
    const TFileBytes first = ReadAll(path);
    // The record's string buffers are padded with blanks.
    EXPECT_EQ(first[FirstFunction + 4], 6);
    // The text "-100pi" has a length byte at offset 4 and six characters at 5 to 10, so offset 11
    // holds the first blank.
    EXPECT_EQ(first[FirstFunction + 4 + 1 + 6], ' ');

    TGraphFileReader reader;
    int kind = 0;
    ASSERT_TRUE(reader.Open(path, kind));
    TFuncPolarWin loaded;
    ASSERT_TRUE(loaded.LoadGraphData(reader));
    EXPECT_EQ(loaded.BitmapSize().width(), 400);
    EXPECT_EQ(loaded.BitmapSize().height(), 300);
    EXPECT_EQ(loaded.View().CenterPixY, 35.5L);
    const TSettingsPolar& s = loaded.Settings();
    const TSettingsPolar& e = Window.Settings();
    EXPECT_EQ(s.AxisCount, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.AxisAngles[static_cast<std::size_t>(i)], e.AxisAngles[static_cast<std::size_t>(i)]);
    // The sample had 7 in this slot, but angles past the count do not come back from the file.
    EXPECT_EQ(s.AxisAngles[3], 0.0L);
    EXPECT_EQ(s.BackColor, e.BackColor);
    EXPECT_EQ(s.AxisColor, e.AxisColor);
    EXPECT_EQ(s.AxisWidth, e.AxisWidth);
    EXPECT_EQ(s.AxisStyle, e.AxisStyle);
    EXPECT_EQ(s.TickIncrStr, e.TickIncrStr);
    EXPECT_EQ(s.TickIncr, e.TickIncr);
    EXPECT_EQ(s.TickType, e.TickType);
    EXPECT_EQ(s.TickColor, e.TickColor);
    EXPECT_EQ(s.DashLength, e.DashLength);
    EXPECT_EQ(s.CircleWidth, e.CircleWidth);
    EXPECT_EQ(s.CircleStyle, e.CircleStyle);
    EXPECT_EQ(s.ShowLabels, e.ShowLabels);
    EXPECT_EQ(s.LabelDecimals, e.LabelDecimals);
    EXPECT_EQ(s.RestrictRadius, e.RestrictRadius);
    EXPECT_EQ(s.RestrictAmtStr, e.RestrictAmtStr);
    EXPECT_EQ(s.RestrictAmt, e.RestrictAmt);
    ASSERT_EQ(loaded.Functions().size(), 2u);
    const TPolarFuncObj& f = loaded.Function(1);
    EXPECT_EQ(f.GetDescription(), "R=f(Theta)=x/2");
    EXPECT_EQ(f.Settings().LoBoundStr, "-100pi");
    EXPECT_EQ(f.Settings().HiBoundStr, "2pi");
    EXPECT_EQ(f.Settings().LoBound, -PolarBoundLimit);
    EXPECT_EQ(f.Settings().Samples, 10000);
    EXPECT_EQ(f.Settings().Color, MakeColor(200, 100, 0));
    EXPECT_EQ(f.Settings().LineWidth, 10);
    EXPECT_EQ(loaded.Labels().List().size(), 1u);
    EXPECT_EQ(loaded.FloodFills().size(), 1u);
    // Filling the window from a file must not count as an edit.
    EXPECT_FALSE(loaded.Modified());

    // Saving the loaded window again must give identical bytes, which also covers fields not
    // compared one by one above.
    ASSERT_TRUE(loaded.SaveGraphToFile(path));
    EXPECT_EQ(ReadAll(path), first);
}

TEST_F(PolarFileTest, DamagedFieldsAreRefused)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    // Each row patches one field of an otherwise good file. The sample's values matter: angle 1 is
    // refused at 10 because angle 0 is 10 already, and a lower bound of 7 exceeds the default
    // upper bound 2pi, about 6.28. One row must load: a NaN in slot 3 lies past the count of
    // three.
    const struct {
        const char* Name;
        std::function<void(TFileBytes&)> Damage;
        bool Refused;
    } cases[] = {
        {"axis count 361", [](TFileBytes& b) { PutInt16(b, SettingsAt + 4, 361); }, true},
        {"axis count -1", [](TFileBytes& b) { PutInt16(b, SettingsAt + 4, -1); }, true},
        {"angle 360", [](TFileBytes& b) { PutExt(b, AngleAt(2), 360); }, true},
        {"angle below 0", [](TFileBytes& b) { PutExt(b, AngleAt(0), -1); }, true},
        {"angle NaN", [nan](TFileBytes& b) { PutExt(b, AngleAt(1), nan); }, true},
        {"angle repeated", [](TFileBytes& b) { PutExt(b, AngleAt(1), 10); }, true},
        {"angles descending", [](TFileBytes& b) { PutExt(b, AngleAt(1), 5); }, true},
        {"angle beyond the count", [nan](TFileBytes& b) { PutExt(b, AngleAt(3), nan); }, false},
        {"axis width 0", [](TFileBytes& b) { PutInt16(b, SettingsAt + 3610, 0); }, true},
        {"axis style 5", [](TFileBytes& b) { b[SettingsAt + 3612] = 5; }, true},
        {"increment negative", [](TFileBytes& b) { PutExt(b, SettingsAt + 3664, -1); }, true},
        {"tick type 3", [](TFileBytes& b) { b[SettingsAt + 3674] = 3; }, true},
        {"dash length 11", [](TFileBytes& b) { PutInt16(b, SettingsAt + 3679, 11); }, true},
        {"circle width 0", [](TFileBytes& b) { PutInt16(b, SettingsAt + 3681, 0); }, true},
        {"circle style 5", [](TFileBytes& b) { b[SettingsAt + 3683] = 5; }, true},
        {"decimals 9", [](TFileBytes& b) { PutInt16(b, SettingsAt + 3685, 9); }, true},
        {"restrict amount 0", [](TFileBytes& b) { PutExt(b, SettingsAt + 3739, 0); }, true},
        {"restrict amount negative", [](TFileBytes& b) { PutExt(b, SettingsAt + 3739, -5); }, true},
        {"restrict amount infinite", [inf](TFileBytes& b) { PutExt(b, SettingsAt + 3739, inf); }, true},
        {"zoom 20000", [](TFileBytes& b) { PutExt(b, ViewAt, 20000); }, true},
        {"centre NaN", [nan](TFileBytes& b) { PutExt(b, ViewAt + 10, nan); }, true},
        {"bitmap 19 high", [](TFileBytes& b) { PutInt16(b, BodyStart, 19); }, true},
        {"function count -1", [](TFileBytes& b) { PutInt16(b, CountAt, -1); }, true},
        {"function count 51", [](TFileBytes& b) { PutInt16(b, CountAt, 51); }, true},
        {"samples 9", [](TFileBytes& b) { PutInt16(b, FirstFunction + 126, 9); }, true},
        {"samples 10001", [](TFileBytes& b) { PutInt16(b, FirstFunction + 126, 10001); }, true},
        {"lower bound infinite", [inf](TFileBytes& b) { PutExt(b, FirstFunction + 106, -inf); }, true},
        {"lower bound -101pi", [](TFileBytes& b) { PutExt(b, FirstFunction + 106, -101 * 3.14159265358979L); }, true},
        {"lower above upper", [](TFileBytes& b) { PutExt(b, FirstFunction + 106, 7); }, true},
        {"line width 11", [](TFileBytes& b) { PutInt16(b, FirstFunction + 132, 11); }, true},
        {"variable set of x", [](TFileBytes& b) { b[CalcAt] = 0; }, true},
        {"definition no longer compiles", [](TFileBytes& b) { b[CalcAt + 1] = 5; }, true}, // "1+cos"
    };
    MakeSample();
    const std::string path = PathOf("damaged.cxf");
    ASSERT_TRUE(Window.SaveGraphToFile(path));
    const TFileBytes good = ReadAll(path);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case starts from a fresh copy, so damage does not add up.
        TFileBytes bytes = good;
        c.Damage(bytes);
        // Without new checksums the file could be refused for the mismatch, and the field's own
        // check would go untested.
        FixChecksums(bytes);
        WriteAll(path, bytes);
        TScriptedPrompt prompt;
        // The message has to be scripted before the load, because it comes up during it.
        if (c.Refused)
            prompt.Expect(Corrupt);
        TGraphPolarData data;
        EXPECT_EQ(ReadPolar(path, data), !c.Refused);
        prompt.VerifyAllShown();
        // A refused load must not leave functions behind in the caller's data.
        if (c.Refused) {
            EXPECT_TRUE(data.Functions.empty());
        }
    }
}

} // namespace
} // namespace curvex::testing
