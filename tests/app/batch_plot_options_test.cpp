// curvex-batch plot's options of the 2D and polar windows, read back from
// the graph file it saves: each option lands in its field.

#include "app/window_kinds.h"
#include "graph2d/func_2d_win.h"
#include "graph2d/func_polar_win.h"
#include "graph3d/c3d_func_obj.h"
#include "graph3d/rot_func_obj.h"
#include "scripted_prompt.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace curvex {
namespace {

// Runs curvex-batch plot with arguments; its exit status.
int RunPlot(const QStringList& arguments)
{
    // Runs the tool as a child process and waits up to 60000 ms for it. Text on standard error
    // fails the test through a non-fatal check, so the exit status still reaches the caller.
    QProcess process;
    process.start(CURVEX_BATCH, QStringList{"plot"} + arguments);
    process.waitForFinished(60000);
    EXPECT_EQ(process.readAllStandardError(), "");
    return process.exitCode();
}

// The graph goes through a file: the child process saves it to path, then this process opens it.
// The save option is put first because a case may hold "--", after which everything is read as a
// definition.
std::unique_ptr<TFuncWinAncestor> PlotAndOpen(const QStringList& arguments, const QString& path)
{
    // A non-fatal check, since a fatal one cannot be used in a function that returns a value.
    // After a failed run OpenGraph is still tried, so callers must test the result for null.
    EXPECT_EQ(RunPlot(QStringList{"--save=" + path} + arguments), 0);
    return OpenGraph(path.toStdString());
}

// The cast is unchecked, so the case must know that function k is a Cartesian curve. An index past
// the end throws from at(), and the reference lives only as long as the window.
const TFunc2DObj& Curve(const TFuncWinAncestor& window, std::size_t k)
{
    return static_cast<const TFunc2DObj&>(*window.Functions().at(k));
}

const TPolarFuncObj& PolarCurve(const TFuncWinAncestor& window, std::size_t k)
{
    return static_cast<const TPolarFuncObj&>(*window.Functions().at(k));
}

// The checked cast throws when function k is of another kind, so reading the settings also proves
// where the surface stands in the list.
const TC3DSettings& Surface(const TFuncWinAncestor& window, std::size_t k)
{
    return dynamic_cast<const TC3DFuncObj&>(*window.Functions().at(k)).Settings();
}

const TRotSettings& Rotated(const TFuncWinAncestor& window, std::size_t k)
{
    return dynamic_cast<const TRotFuncObj&>(*window.Functions().at(k)).Settings();
}

// Casting the reference throws when the file opened as the other kind of window, so each use also
// checks that the kind was chosen as the arguments asked.
const TFunc2DWin& Cartesian(const TFuncWinAncestor& window) { return dynamic_cast<const TFunc2DWin&>(window); }
const TFuncPolarWin& Polar(const TFuncWinAncestor& window) { return dynamic_cast<const TFuncPolarWin&>(window); }

// One row of the table. Name becomes part of the test's name, so it must be unique and hold only
// letters and digits. Arguments leave out the save option, which PlotAndOpen adds.
struct TOptionCase {
    const char* Name;
    QStringList Arguments;
    std::function<void(const TFuncWinAncestor&)> Check;
};

const TOptionCase OptionCases[] =
    {
        {"Zoom", {"--zoom=2.5*4", "x"}, [](const auto& w) { EXPECT_EQ(Cartesian(w).View().Zoom, 10.0L); }},
        // The centre is kept in whole pixels, as the view dialog keeps it.
        {"CentreInWholePixels",
         {"--zoom=10", "--center=1.26,-pi", "x"},
         [](const auto& w) {
    // At 10 pixels per unit, 1.26 is 12.6 pixels and becomes 13, while -pi is about -31.4 and
    // becomes -31.
    EXPECT_EQ(Cartesian(w).View().CenterPixX, 13.0L);
    EXPECT_EQ(Cartesian(w).View().CenterPixY, -31.0L);
         }},
        {"XRangeSpansTheWidth",
         {"--size=400x300", "--xrange=2:6", "x"},
         [](const auto& w) {
    // 400 pixels over 6 - 2 = 4 units give 100 pixels per unit. The middle of the range, x = 4, is
    // then pixel 400, and y stays centred on 0 without a range of its own.
    EXPECT_EQ(Cartesian(w).View().Zoom, 100.0L);
    EXPECT_EQ(Cartesian(w).View().CenterPixX, 400.0L);
    EXPECT_EQ(Cartesian(w).View().CenterPixY, 0.0L);
         }},
                  // The y range asks for 30 pixels per unit, the x range for 100: the smaller shows both.
    {"BothRangesTakeTheSmallerZoom",
     {"--size=400x300", "--xrange=2:6", "--yrange=-1:9", "x"},
     [](const auto& w) {
    // The centre is scaled by the zoom finally chosen: both ranges have their middle at 4, and 4 *
    // 30 = 120.
    EXPECT_EQ(Cartesian(w).View().Zoom, 30.0L);
    EXPECT_EQ(Cartesian(w).View().CenterPixX, 120.0L);
    EXPECT_EQ(Cartesian(w).View().CenterPixY, 120.0L);
     }},
    {"PolarView",
     {"--polar", "--zoom=80", "--center=0.5,0.25", "1"},
     [](const auto& w) {
    // The centre is in x and y here too: 0.5 * 80 = 40 and 0.25 * 80 = 20.
    EXPECT_EQ(Polar(w).View().Zoom, 80.0L);
    EXPECT_EQ(Polar(w).View().CenterPixX, 40.0L);
    EXPECT_EQ(Polar(w).View().CenterPixY, 20.0L);
     }},
    // Curve options hold for the definitions after them until given again.
    {"CurveOptionsCarryOn",
     {"--from=-1", "--to=pi", "--color=Red", "--width=3", "--no-fixup", "sin(x)", "x",
      "--from=", "--to=", "--color=#00FF80", "--fixup", "x^2"},
     [](const auto& w) {
    // Fatal, because the lookups below throw when a curve is missing.
    ASSERT_EQ(w.Functions().size(), 3u);
    for (std::size_t k : {0u, 1u}) {
        const TFunc2DSettings& s = Curve(w, k).Settings();
        EXPECT_FALSE(s.NoLoBound);
        EXPECT_FALSE(s.NoHiBound);
        // A bound is kept both as typed and as a value, so "pi" must survive as text beside its
        // number.
        EXPECT_EQ(s.LoBoundStr, "-1");
        EXPECT_EQ(s.HiBoundStr, "pi");
        EXPECT_EQ(s.LoBound, -1.0L);
        // Compared exactly: the constant has more digits than a long double holds, so it rounds to
        // the nearest value.
        EXPECT_EQ(s.HiBound, 3.141592653589793238462643383279502884L);
        EXPECT_EQ(s.Color, clRed);
        EXPECT_EQ(s.LineWidth, 3);
        EXPECT_FALSE(s.AsymFixUp);
    }
    // An empty --from= or --to= opens that end again. The width is not repeated before x^2, so it
    // is still 3.
    const TFunc2DSettings& last = Curve(w, 2).Settings();
    EXPECT_TRUE(last.NoLoBound);
    EXPECT_TRUE(last.NoHiBound);
    EXPECT_EQ(last.Color, MakeColor(0, 0xFF, 0x80));
    EXPECT_EQ(last.LineWidth, 3);
    EXPECT_TRUE(last.AsymFixUp);
     }},
    // A curve without a colour of its own takes the first free one, as the add dialog offers it.
    {"ColourOnlyWhereGiven",
     {"x", "--color=navy", "x^2"},
     [](const auto& w) {
    // The colour given after x does not reach back to it.
    EXPECT_EQ(Curve(w, 0).Settings().Color, clBlue);
    EXPECT_EQ(Curve(w, 1).Settings().Color, clNavy);
     }},
    {"OneBoundOnly",
     {"--to=2", "x"},
     [](const auto& w) {
    EXPECT_TRUE(Curve(w, 0).Settings().NoLoBound);
    EXPECT_FALSE(Curve(w, 0).Settings().NoHiBound);
    EXPECT_EQ(Curve(w, 0).Settings().HiBound, 2.0L);
     }},
    // A definition that starts with '-' comes after "--"; options before it still apply.
    {"DefinitionAfterDashes",
     {"--width=4", "--", "-x"},
     [](const auto& w) {
    // Without the dashes "-x" would be read as an option.
    EXPECT_EQ(Curve(w, 0).FullDescription(), "Y=f(x)=-x");
    EXPECT_EQ(Curve(w, 0).Settings().LineWidth, 4);
     }},
    {"PolarCurve",
     {"--polar", "--from=-pi", "--to=pi/2", "--samples=720", "--width=2", "--color=teal", "1+cos(theta)"},
     [](const auto& w) {
    const TPolarFuncSettings& s = PolarCurve(w, 0).Settings();
    EXPECT_EQ(s.LoBoundStr, "-pi");
    EXPECT_EQ(s.HiBoundStr, "pi/2");
    // Halving only changes the binary exponent, so this expected value is as exact as pi itself
    // and needs no tolerance.
    EXPECT_EQ(s.HiBound, 3.141592653589793238462643383279502884L / 2);
    EXPECT_EQ(s.Samples, 720);
    EXPECT_EQ(s.LineWidth, 2);
    EXPECT_EQ(s.Color, clTeal);
     }},
    {"Settings2D",
     {"--no-axes", "--no-labels", "--ticks=pi/2", "--background=#102030", "x"},
     [](const auto& w) {
    const TSettings2D& s = Cartesian(w).Settings();
    EXPECT_FALSE(s.ShowAxisLines);
    EXPECT_FALSE(s.ShowLabels);
    EXPECT_EQ(s.TickIncrStr, "pi/2");
    EXPECT_EQ(s.TickIncr, 3.141592653589793238462643383279502884L / 2);
    EXPECT_EQ(s.BackColor, MakeColor(0x10, 0x20, 0x30));
     }},
    {"SettingsPolar",
     {"--polar", "--no-axes", "--no-labels", "--ticks=0", "--background=yellow", "1"},
     [](const auto& w) {
    const TSettingsPolar& s = Polar(w).Settings();
    // The polar window has no flag for its axis lines here: leaving them out is stored as a count
    // of zero.
    EXPECT_EQ(s.AxisCount, 0);
    EXPECT_FALSE(s.ShowLabels);
    EXPECT_EQ(s.TickIncr, 0.0L);
    EXPECT_EQ(s.BackColor, clYellow);
     }},
    // The surfaces' options hold for the surfaces after them until given again.
    {"SurfaceOptionsCarryOn",
     {"--3d", "--range1=-pi:2", "--range2=0:3", "--lines=10,4", "--detail=3,5", "--color=red", "--surface=x*y",
      "--surface=x", "--range1=-1:1", "--surface=y"},
     [](const auto& w) {
    ASSERT_EQ(w.Functions().size(), 3u);
    for (std::size_t k : {0u, 1u, 2u}) {
        // Everything checked in this loop is given once, before the first surface, and must reach
        // all three. In --lines and --detail the first number belongs to Var1 and the second to
        // Var2.
        const TC3DSettings& s = Surface(w, k);
        EXPECT_EQ(s.Var2LoStr, "0");
        EXPECT_EQ(s.Var2HiStr, "3");
        EXPECT_EQ(s.Var2Hi, 3.0L);
        EXPECT_EQ(s.Var1Lines, 10);
        EXPECT_EQ(s.Var2Lines, 4);
        EXPECT_EQ(s.Var1Detail, 3);
        EXPECT_EQ(s.Var2Detail, 5);
        EXPECT_EQ(s.Color, clRed);
    }
    // The second surface has no options of its own and inherits -pi:2. The third follows a new
    // --range1, which replaces both ends of that range and nothing else.
    EXPECT_EQ(Surface(w, 1).Var1LoStr, "-pi");
    EXPECT_EQ(Surface(w, 1).Var1Lo, -3.141592653589793238462643383279502884L);
    EXPECT_EQ(Surface(w, 1).Var1HiStr, "2");
    EXPECT_EQ(Surface(w, 2).Var1LoStr, "-1");
    EXPECT_EQ(Surface(w, 2).Var1Lo, -1.0L);
     }},
    // Without --detail the default detail is cut to what the lines leave room for, as the dialog cuts it.
    {"DetailCutToTheLines",
     {"--3d", "--lines=40,100", "--surface=x"},
     [](const auto& w) {
    EXPECT_EQ(Surface(w, 0).Var1Detail, 0);
    EXPECT_EQ(Surface(w, 0).Var2Detail, 1);
     }},
    {"RotatedOptionsCarryOn",
     {"--3d", "--rot-range=-1:2", "--axis=0,0,1,pi", "--rot-lines=3,8", "--rot-detail=4,1", "--color=#102030",
      "--rotate=x^2", "--axis=Y", "--rotate=x"},
     [](const auto& w) {
    ASSERT_EQ(w.Functions().size(), 2u);
    for (std::size_t k : {0u, 1u}) {
        const TRotSettings& s = Rotated(w, k);
        EXPECT_EQ(s.BeginXStr, "-1");
        EXPECT_EQ(s.EndXStr, "2");
        EXPECT_EQ(s.BeginX, -1.0L);
        EXPECT_EQ(s.EndX, 2.0L);
        // The first number of each pair is for the lines, the second for the circles: 3,8 sets the
        // counts and 4,1 the detail.
        EXPECT_EQ(s.Lines, 3);
        EXPECT_EQ(s.Circles, 8);
        EXPECT_EQ(s.LineDetail, 4);
        EXPECT_EQ(s.CircleDetail, 1);
        EXPECT_EQ(s.Color, MakeColor(0x10, 0x20, 0x30));
    }
    const TRotSettings& line = Rotated(w, 0);
    // The last two of the four axis numbers are the second point of the line, (1, pi). The later
    // --axis=Y changes the second body only.
    EXPECT_EQ(line.RotAxis, RotAboutLine);
    EXPECT_EQ(line.LineP2XStr, "1");
    EXPECT_EQ(line.LineP2YStr, "pi");
    EXPECT_EQ(line.LineP2Y, 3.141592653589793238462643383279502884L);
    EXPECT_EQ(Rotated(w, 1).RotAxis, RotAboutY);
     }},
    // Each kind takes only its own options, and both the colour; the surfaces come first.
    {"EachKindItsOwnOptions",
     {"--3d", "--color=navy", "--rot-lines=2,2", "--rotate=x", "--lines=2,3", "--surface=y"},
     [](const auto& w) {
    ASSERT_EQ(w.Functions().size(), 2u);
    // The rotated curve is given first on the command line, yet the surface has index 0.
    EXPECT_EQ(Surface(w, 0).Var1Lines, 2);
    EXPECT_EQ(Surface(w, 0).Var2Lines, 3);
    EXPECT_EQ(Surface(w, 0).Color, clNavy);
    EXPECT_EQ(Rotated(w, 1).Lines, 2);
    EXPECT_EQ(Rotated(w, 1).Circles, 2);
    EXPECT_EQ(Rotated(w, 1).Color, clNavy);
    // With no --axis given, the rotation is about X.
    EXPECT_EQ(Rotated(w, 1).RotAxis, RotAboutX);
     }},
    {"SurfaceColourOnlyWhereGiven",
     {"--3d", "--surface=x", "--color=lime", "--surface=y"},
     [](const auto& w) {
    EXPECT_EQ(Surface(w, 0).Color, clBlue);
    EXPECT_EQ(Surface(w, 1).Color, clLime);
     }},
    };

class BatchPlotOptions : public ::testing::TestWithParam<TOptionCase> {};

TEST_P(BatchPlotOptions, LandInTheirFields)
{
    // The kinds are registered in this process too, since OpenGraph runs here and not in the
    // child.
    RegisterWindowKinds();
    testing::TScriptedPrompt prompt;
    QTemporaryDir dir;
    const auto window = PlotAndOpen(GetParam().Arguments, dir.filePath("g.cxf"));
    // Fatal, since the next line dereferences the window.
    ASSERT_NE(window, nullptr);
    GetParam().Check(*window);
}

INSTANTIATE_TEST_SUITE_P(Table, BatchPlotOptions, ::testing::ValuesIn(OptionCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// A template gives the size, view, settings and font; its functions stay behind,
// and options given beside it win.
TEST(BatchPlotTemplate, GivesSizeViewAndSettingsButNoFunctions)
{
    RegisterWindowKinds();
    testing::TScriptedPrompt prompt;
    QTemporaryDir dir;
    const QString model = dir.filePath("model.cxf");
    // The model's centre is stored in pixels: 1 unit at zoom 50 is 50.
    ASSERT_EQ(RunPlot({"--size=300x200", "--zoom=50", "--center=1,1", "--ticks=2", "--background=navy", "--no-labels",
                       "sin(x)", "--save=" + model}),
              0);
    const auto window = PlotAndOpen({"--like=" + model, "--zoom=25", "x^2"}, dir.filePath("g.cxf"));
    ASSERT_NE(window, nullptr);
    const auto& w = Cartesian(*window);
    EXPECT_EQ(w.BitmapSize(), QSize(300, 200));
    EXPECT_EQ(w.View().Zoom, 25.0L);
    // The new zoom leaves the template's centre in pixels alone. At 25 pixels per unit, 50 pixels
    // now mean x = 2, not the model's x = 1.
    EXPECT_EQ(w.View().CenterPixX, 50.0L);
    EXPECT_EQ(w.Settings().TickIncr, 2.0L);
    EXPECT_EQ(w.Settings().BackColor, clNavy);
    EXPECT_FALSE(w.Settings().ShowLabels);
    ASSERT_EQ(w.Functions().size(), 1u);
    EXPECT_EQ(w.Functions()[0]->FullDescription(), "Y=f(x)=x^2");
    // The same model again, this time with its size overridden.
    const auto sized = PlotAndOpen({"--like=" + model, "--size=100x120", "x"}, dir.filePath("s.cxf"));
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->BitmapSize(), QSize(100, 120));
}

// The picture shows what the fields say: the background, a curve's colour and width.
TEST(BatchPlotPictures, BackgroundColourAndWidth)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("p.png");
    // Axes, labels and ticks are off so that nothing but the curve lies on the background. The
    // definition is the constant "0", and 101 rows have a true middle one.
    ASSERT_EQ(RunPlot({"--size=101x101", "--no-axes", "--no-labels", "--ticks=0", "--background=silver",
                       "--color=#00FF80", "--width=5", "0", "--out=" + picture}),
              0);
    const QImage image(picture);
    ASSERT_FALSE(image.isNull());
    // A corner pixel, far from the line.
    EXPECT_EQ(image.pixel(3, 3), ToRgb32(clSilver));
    // The line y = 0 along the middle row, five pixels thick.
    int thickness = 0;
    // Counts the exact matches down column 30, each adding one. A blended edge pixel would not
    // count, so the result is 5 only when all five rows have the full colour.
    for (int row = 0; row < image.height(); ++row)
        thickness += image.pixel(30, row) == ToRgb32(MakeColor(0, 0xFF, 0x80));
    EXPECT_EQ(thickness, 5);
}

} // namespace
} // namespace curvex
