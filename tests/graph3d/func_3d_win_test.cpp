/*
 * Tests the 3D graph window without a user interface: how points, axes, labels and crossings come
 * out in the bitmap, how the rotate, zoom and drag commands change the view, and how graphs are
 * saved, loaded and refused. Drawing tests put segments directly into the wire store and redraw;
 * others append function objects, from which the window builds the store. The file tests compare a
 * loaded window with the saved one or patch bytes of the saved file. Changes made through
 * MutableView leave the Modified flag alone, so the flag shows what the command under test did.
 */
#include "graph3d/c3d_func_obj.h"
#include "graph3d/func_3d_win.h"
#include "graph3d/rot_func_obj.h"
#include "navigation/zoom_2d.h"

#include "../persist/persist_test_util.h"
#include "scripted_prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace curvex {
namespace {

using testing::TFileBytes;

// Store coordinates are whole numbers in 1/65536 of a model unit, so 0.5 is stored as 32768.
constexpr int Unit = 65536;
constexpr TColor SegmentColor = clBlue;

TWirePoint P(long double x, long double y, long double z)
{
    // The cast drops what is left below 1/65536 and needs a product that fits 32 bits, so
    // coordinates must stay below 32768 in magnitude.
    return {static_cast<std::int32_t>(x * Unit), static_cast<std::int32_t>(y * Unit),
            static_cast<std::int32_t>(z * Unit)};
}

class Func3DWinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Window.InitNewGraph();
        // Segments added without a function object bring no colour along, so slot 0 gets one here.
        Window.MutableWireStore().SetFuncColor(0, SegmentColor);
    }

    // A segment of function 0 straight into the store.
    void AddSegment(const TWirePoint& a, const TWirePoint& b)
    {
        PWireVertex va = nullptr, vb = nullptr;
        ASSERT_EQ(Window.MutableWireStore().AddSegment(0, a, b, va, vb), StoreAdded);
    }
    TColor At(int x, int y) const { return FromRgb32(Window.Image().pixel(x, y)); }
    int CountOf(TColor color) const
    {
        int n = 0;
        for (int y = 0; y < Window.BitmapSize().height(); ++y)
            for (int x = 0; x < Window.BitmapSize().width(); ++x)
                n += At(x, y) == color;
        return n;
    }
    bool AnyIn(const QRect& box, TColor color) const
    {
        // QRect::bottom() and right() are the last row and column inside the box, hence <=; a box
        // at 521 of width w ends at 520 + w.
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (At(x, y) == color)
                    return true;
        return false;
    }

    TFunc3DWin Window;
};

TEST_F(Func3DWinTest, NewWindowDefaults)
{
    EXPECT_EQ(Window.GetGraphKindName(), "3D Cartesian");
    EXPECT_EQ(Window.FormCaption(), "3D Cartesian Graph Window");
    EXPECT_EQ(Window.BitmapSize().width(), 1000);
    EXPECT_EQ(Window.BitmapSize().height(), 1000);
    EXPECT_EQ(Window.View().Zoom, 20);
    EXPECT_EQ(Window.View().AngleX, 0);
    EXPECT_EQ(Window.Settings(), TSettings3D{});
    EXPECT_EQ(Window.LabelFont().Name, "System");
    EXPECT_FALSE(Window.Modified());
}

TEST_F(Func3DWinTest, AnEmptyWindowDrawsNoAxes)
{
    Window.RedrawGraph();
    EXPECT_EQ(CountOf(clWhite), 1000 * 1000);
}

TEST_F(Func3DWinTest, ModelPointsProjectAtTheDefaultZoom)
{
    AddSegment(P(1, 0, 0), P(0, 1, 0));
    Window.RedrawGraph();
    const TWireSegment& segment = Window.WireStore().Segments()[0];
    // Zoom 20 means 20 pixels a unit around the centre (500, 500): X = 1 lands at 520, and Y = 1
    // at 480 because screen rows count downwards.
    EXPECT_EQ(QPoint(segment.VertexA->ScreenX, segment.VertexA->ScreenY), QPoint(520, 500));
    EXPECT_EQ(QPoint(segment.VertexB->ScreenX, segment.VertexB->ScreenY), QPoint(500, 480));
}

// At zero angles X runs left to right through the centre, Y upwards and Z at
// the viewer; the labels sit beyond the axis ends.
TEST_F(Func3DWinTest, AxesAndLabelsAtZeroAngles)
{
    Window.MutableLabelFont().Color = clRed;
    // Zero-length segments set the data range without drawing a line across the axes. X from -1 to
    // 1 gives columns 480 to 520, Y from -2 to 2 gives rows 460 to 540.
    AddSegment(P(1, 2, 1), P(1, 2, 1));
    AddSegment(P(-1, -2, -1), P(-1, -2, -1));
    Window.RedrawGraph();
    for (int x = 480; x <= 520; ++x)
        ASSERT_EQ(At(x, 500), clBlack) << x;
    EXPECT_EQ(At(479, 500), clWhite);
    EXPECT_EQ(At(521, 500), clWhite);
    for (int y = 460; y <= 540; ++y)
        ASSERT_EQ(At(500, y), clBlack) << y;
    // The Z axis is the centre pixel alone.
    EXPECT_EQ(At(499, 499), clWhite);
    EXPECT_EQ(At(501, 501), clWhite);
    TCanvas& canvas = Window.Canvas();
    // Measuring needs the label font selected; with another font, w and h could be wrong and the
    // boxes could miss the labels.
    canvas.SetFont(Window.LabelFont());
    const int w = canvas.TextWidth("+X"), h = canvas.TextHeight("+X");
    EXPECT_TRUE(AnyIn(QRect(521, 500 - h, w, h), clRed)) << "+X right of and above the right end";
    EXPECT_FALSE(AnyIn(QRect(521, 501, w, h), clRed));
    EXPECT_TRUE(AnyIn(QRect(480 - w, 500 - h, w, h), clRed)) << "-X left of and above the left end";
    EXPECT_TRUE(AnyIn(QRect(500 - w, 500 - h, w, h), clRed)) << "the Z labels upper left of the centre";
    EXPECT_TRUE(AnyIn(QRect(500 - w, 460 - h, w, h), clRed)) << "+Y upper left of the top end";
}

TEST_F(Func3DWinTest, AllPointsOnXZeroGiveAOnePixelXAxisWithoutLabels)
{
    Window.MutableLabelFont().Color = clRed;
    Window.MutableSettings().ShowYLine = Window.MutableSettings().ShowZLine = false;
    // X = 0 throughout shrinks the axis to the origin, which stays at the centre however the view
    // is turned, so one black pixel remains even at these angles.
    Window.MutableView() = {30, 40, 50, 20};
    AddSegment(P(0, 1, 1), P(0, 1, -1));
    Window.RedrawGraph();
    EXPECT_EQ(CountOf(clBlack), 1);
    EXPECT_EQ(CountOf(clRed), 0);
    EXPECT_GT(CountOf(SegmentColor), 0);
}

TEST_F(Func3DWinTest, HiddenAxisLinesTakeTheirLabelsAlong)
{
    Window.MutableLabelFont().Color = clRed;
    Window.MutableSettings().ShowXLine = Window.MutableSettings().ShowYLine = Window.MutableSettings().ShowZLine =
        false;
    AddSegment(P(1, 1, 1), P(-1, -1, -1));
    Window.RedrawGraph();
    EXPECT_EQ(CountOf(clBlack), 0);
    EXPECT_EQ(CountOf(clRed), 0);
}

struct TCrossingCase {
    const char* Name;
    long double Z;   // of a segment parallel to Y through column 510
    TColor Crossing; // what is left where it crosses the X axis
};

const TCrossingCase CrossingCases[] = {
    {"BehindTheAxisLeavesAOnePixelGap", -1, clBlack},
    {"InFrontHidesTheAxisPixel", 1, SegmentColor},
};

class Func3DWinCrossing : public Func3DWinTest, public ::testing::WithParamInterface<TCrossingCase> {};

TEST_P(Func3DWinCrossing, TheNearerOneWins)
{
    // X = 0.5 is column 510 at zoom 20. At zero angles Z points at the viewer, so Z = -1 puts the
    // segment behind the axis and Z = 1 in front of it.
    AddSegment(P(0.5, -1, GetParam().Z), P(0.5, 1, GetParam().Z));
    // Without this point the data would have X = 0.5 alone; with -1 the axis has a length that
    // includes column 509.
    AddSegment(P(-1, 0, 0), P(-1, 0, 0));
    Window.RedrawGraph();
    EXPECT_EQ(At(510, 500), GetParam().Crossing);
    EXPECT_EQ(At(510, 499), SegmentColor);
    EXPECT_EQ(At(510, 501), SegmentColor);
    EXPECT_EQ(At(509, 500), clBlack);
}

// The row names become part of the test names, so they must be unique and use just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, Func3DWinCrossing, ::testing::ValuesIn(CrossingCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct TRotateCase {
    const char* Name;
    TAxis3D Axis;
    int Sign;
    long double From;
    long double To;
};

// The step is 3 degrees: 358 + 3 = 361 becomes 1, -358 - 3 = -361 becomes -1, and 357 + 3 = 360
// becomes 0. Angles below zero keep their sign, as 1 - 3 = -2 shows.
const TRotateCase RotateCases[] = {
    {"PlusWrapsPast360", TAxis3D::X, 1, 358, 1},   {"MinusWrapsPastMinus360", TAxis3D::X, -1, -358, -1},
    {"PlusFromNegative", TAxis3D::Y, 1, -1, 2},    {"MinusBelowZeroStaysNegative", TAxis3D::Z, -1, 1, -2},
    {"ExactlyATurnIsZero", TAxis3D::Z, 1, 357, 0},
};

class Func3DWinRotate : public Func3DWinTest, public ::testing::WithParamInterface<TRotateCase> {};

TEST_P(Func3DWinRotate, StepsByTheRotationAmountAndWraps)
{
    const TRotateCase& c = GetParam();
    // Pointers in X, Y, Z order, indexed by the enumerator's value. They point into the window's
    // own view, so they show the new angle after Rotate.
    long double* angles[] = {&Window.MutableView().AngleX, &Window.MutableView().AngleY, &Window.MutableView().AngleZ};
    *angles[static_cast<int>(c.Axis)] = c.From;
    Window.Rotate(c.Axis, c.Sign);
    EXPECT_EQ(*angles[static_cast<int>(c.Axis)], c.To);
    EXPECT_TRUE(Window.Modified());
}

INSTANTIATE_TEST_SUITE_P(Table, Func3DWinRotate, ::testing::ValuesIn(RotateCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(Func3DWinTest, RotateAllAxisToZeroDoesNothingWhenTheyAre)
{
    // The host's counter catches a change notice that the Modified flag would not show.
    const int changes = static_cast<THeadlessHost&>(Window.Host()).ChangeCount();
    Window.MutableView().Zoom = 55;
    Window.RotateAllAxisToZero();
    EXPECT_FALSE(Window.Modified());
    EXPECT_EQ(static_cast<THeadlessHost&>(Window.Host()).ChangeCount(), changes);
    Window.MutableView().AngleY = 12;
    Window.RotateAllAxisToZero();
    EXPECT_TRUE(Window.Modified());
    EXPECT_EQ(Window.View().AngleY, 0);
    EXPECT_EQ(Window.View().Zoom, 55);
}

TEST_F(Func3DWinTest, ZoomRedrawsOnlyWhenItChanges)
{
    // 1000 is the upper limit, so zooming in has nothing to change and must not mark the graph.
    // Zooming out goes to 980, a step of 20, where the step up from zoom 20 is 5.
    Window.MutableView().Zoom = 1000;
    Window.ZoomIn();
    EXPECT_FALSE(Window.Modified());
    Window.ZoomOut();
    EXPECT_EQ(Window.View().Zoom, 980);
    EXPECT_TRUE(Window.Modified());
}

TEST_F(Func3DWinTest, CtrlWheelStepsTheZoomAndStopsAtTheLimits)
{
    Window.MutableView().Zoom = 1000;
    // The return value says whether the zoom changed; it is false at 1000 going in and at 1 going
    // out.
    EXPECT_FALSE(Window.ZoomAtPixel(TZoomStep::In, 10, 10));
    EXPECT_FALSE(Window.Modified());
    EXPECT_TRUE(Window.ZoomAtPixel(TZoomStep::Out, 10, 10));
    EXPECT_EQ(Window.View().Zoom, 980);
    EXPECT_TRUE(Window.Modified());
    Window.MutableView().Zoom = 1;
    EXPECT_FALSE(Window.ZoomAtPixel(TZoomStep::Out, 500, 500));
}

// The +Z end, a single centre pixel at zero angles, follows the pointer.
TEST_F(Func3DWinTest, MiddleDragTurnsTheNearEndWithThePointer)
{
    AddSegment(P(0, 0, 0), P(0, 0, 10));
    EXPECT_FALSE(Window.DragView(0, 0));
    EXPECT_FALSE(Window.Modified());
    // Half a degree a pixel: 40 pixels right turn Y by 20 degrees, and 40 down turn X by 20.
    EXPECT_TRUE(Window.DragView(40, 0));
    EXPECT_EQ(Window.View().AngleY, 20);
    EXPECT_EQ(Window.View().AngleX, 0);
    // The reference is kept across the second drag, since a redraw updates the screen position of
    // the stored vertex in place.
    const TWireVertex& end = *Window.WireStore().Segments()[0].VertexB;
    EXPECT_GT(end.ScreenX, 500);
    EXPECT_EQ(end.ScreenY, 500);
    Window.MutableView().AngleY = 0;
    EXPECT_TRUE(Window.DragView(0, 40));
    EXPECT_EQ(Window.View().AngleX, 20);
    EXPECT_EQ(end.ScreenX, 500);
    EXPECT_GT(end.ScreenY, 500);
}

TEST_F(Func3DWinTest, MiddleDragWrapsTheAnglesWithinAFullTurn)
{
    Window.MutableView().AngleY = 359.5L;
    Window.MutableView().AngleX = -359.5L;
    // Two pixels right add 1 degree: 359.5 + 1 = 360.5, which wraps to 0.5. Three pixels up take
    // off 1.5: -359.5 - 1.5 = -361, which wraps to -1.
    Window.DragView(2, -3);
    EXPECT_EQ(Window.View().AngleY, 0.5L);
    EXPECT_EQ(Window.View().AngleX, -1.0L);
    // 1000 degrees at once is more than two turns, so correcting by 360 a single time is not
    // enough: 0.5 - 1000 = -999.5 would still be -639.5.
    Window.DragView(-2000, 2000);
    EXPECT_GT(Window.View().AngleY, -360);
    EXPECT_LT(Window.View().AngleX, 360);
}

std::unique_ptr<TC3DFuncObj> Surface(const std::string& definition, int lines = 6)
{
    auto object = std::make_unique<TC3DFuncObj>();
    auto settings = object->Settings();
    settings.DepVar = TVarSet::vsXY;
    settings.Var1Lines = settings.Var2Lines = lines;
    object->SetSettings(settings);
    EXPECT_TRUE(object->Calc().SetFunction(TVarSet::vsXY, definition));
    return object;
}

TEST_F(Func3DWinTest, FiftyFunctionsAndNoMore)
{
    testing::TScriptedPrompt prompt;
    // Zero lines each way keep the surfaces small, so that the limit on functions is reached and
    // not that of the store.
    for (int i = 0; i < MaxFunctions; ++i)
        ASSERT_TRUE(Window.AppendFunction(Surface("x*y", 0))) << i;
    // The refused append shows nothing, as no prompt is expected yet; the message belongs to the
    // two New commands below.
    EXPECT_FALSE(Window.AppendFunction(Surface("x*y", 0)));
    prompt.Expect("This Window Can Not Accept More Than 50 Functions");
    Window.NewSurface();
    prompt.Expect("This Window Can Not Accept More Than 50 Functions");
    Window.NewRotation();
    prompt.VerifyAllShown();
    EXPECT_EQ(Window.Functions().size(), 50u);
}

TEST_F(Func3DWinTest, ColoursInUseAreTheStoresForItsFunctions)
{
    auto surface = Surface("x+y");
    auto settings = surface->Settings();
    settings.Color = clRed;
    surface->SetSettings(settings);
    Window.AppendFunction(std::move(surface));
    EXPECT_TRUE(Window.IsColorInUse(clRed));
    EXPECT_TRUE(Window.IsColorInUse(clWhite)); // the background
    // SetUp gave slot 0 blue, but appending the surface put its red there, so blue is free again
    // and is the next colour picked.
    EXPECT_FALSE(Window.IsColorInUse(clBlue));
    EXPECT_EQ(Window.PickFunctionColor(1), clBlue);
}

TEST_F(Func3DWinTest, EditingTheListRebuildsTheStoreInListOrder)
{
    Window.AppendFunction(Surface("x", 2));
    Window.AppendFunction(Surface("y", 3));
    const int segments = Window.WireStore().SegmentCount();
    std::swap(Window.MutableFunctions()[0], Window.MutableFunctions()[1]);
    // Swapping the list leaves the store as it was; this call builds it again, so slot 0 takes the
    // colour of the function now first.
    Window.FunctionListChanged();
    EXPECT_EQ(Window.WireStore().SegmentCount(), segments);
    EXPECT_EQ(Window.WireStore().FuncColors()[0], Window.Function(0).GetDescription() == "Z=f(x,y)=y"
                                                      ? static_cast<TC3DFuncObj&>(Window.Function(0)).Settings().Color
                                                      : 0u);
}

// Files.

class Func3DFileTest : public Func3DWinTest {
protected:
    std::string PathOf(const std::string& name) const
    {
        return Dir.filePath(QString::fromStdString(name)).toStdString();
    }

    // A surface and a rotated curve, a changed view and settings, a label and a fill.
    void Fill()
    {
        // The surface has to come first and the rotated curve second, because the byte offsets
        // below depend on that order.
        auto surface = Surface("sin(x)*y");
        auto settings = surface->Settings();
        settings.Color = clRed;
        surface->SetSettings(settings);
        Window.AppendFunction(std::move(surface));
        auto rotated = std::make_unique<TRotFuncObj>();
        ASSERT_TRUE(rotated->Calc().SetFunction(TVarSet::vsX, "x^2"));
        Window.AppendFunction(std::move(rotated));
        Window.MutableView() = {30, -12.5L, 45, 120};
        Window.MutableSettings().BackColor = clYellow;
        Window.MutableSettings().LabelNegY = false;
        auto text = std::make_unique<TDrawText>();
        text->SetText("peak");
        text->SetOrigin(10, 20);
        text->MeasureBox(Window.Canvas());
        Window.Labels().Append(std::move(text));
        Window.AppendFillRecord({5, 5, clGreen, 2});
        // Brings the image up to date with the view and settings changed above; the round trip
        // compares it with the loaded window's image.
        Window.RedrawGraph();
    }

    // Opens path into a new window as the Open command does.
    bool Load(const std::string& path, TFunc3DWin& window)
    {
        TGraphFileReader file;
        int kind = 0;
        return file.Open(path, kind) && kind == Cartesian3DKind().Code && window.LoadGraphData(file);
    }

    QTemporaryDir Dir;
};

TEST_F(Func3DFileTest, RoundTripKeepsEveryByteAndRebuildsTheStore)
{
    Fill();
    const std::string first = PathOf("a.cxf"), second = PathOf("b.cxf");
    ASSERT_TRUE(Window.SaveGraphToFile(first));
    TFunc3DWin loaded;
    ASSERT_TRUE(Load(first, loaded));
    EXPECT_FALSE(loaded.Modified());
    EXPECT_EQ(loaded.Functions().size(), 2u);
    EXPECT_EQ(loaded.WireStore().SegmentCount(), Window.WireStore().SegmentCount());
    EXPECT_EQ(loaded.View().AngleY, -12.5L);
    EXPECT_EQ(loaded.View().Zoom, 120);
    EXPECT_EQ(loaded.Settings(), Window.Settings());
    EXPECT_EQ(loaded.Image(), Window.Image());
    ASSERT_TRUE(loaded.SaveGraphToFile(second));
    // Comparing the two files covers stored fields that have no separate check above, such as the
    // label text and the fill record.
    EXPECT_EQ(testing::ReadAll(first), testing::ReadAll(second));
}

// Body offsets of the fixture's file: header 63 bytes, then sizes, view,
// settings, font, count; the surface (type byte at 159) and the rotated
// curve (type byte at 679), each followed by its calculator record.
enum : std::size_t {
    AtHeight = 63,
    AtWidth = 65,
    AtAngleX = 67,
    AtZoom = 97,
    AtShowXLine = 103,
    AtCount = 157,
    AtType1 = 159,
    AtDepVar = 160,
    // Offset 111 in the record that starts at 160; the 262-byte surface record then ends at 422,
    // where its calculator starts.
    AtVar1Lo = 271,
    AtVar1Hi = 281,
    AtVar1Lines = 291,
    AtVar1Detail = 293,
    AtCalcKind1 = 422,
    AtCalcText1 = 423 /* its length byte */,
    AtType2 = 679,
    AtRotAxis = 806,
    AtCalcKind2 = 1064,
};

struct TDamageCase {
    const char* Name;
    void (*Patch)(TFileBytes& bytes);
};

// Several values sit just outside a limit: 101 lines, zoom 0 and 1001, bound -700.5, width 2001. A
// type byte of 0 on the surface is valid in itself, but makes the reader take surface bytes for a
// rotated record. NaN is a case of its own because ordered comparisons with it are false. The last
// row turns "sin(x)*y" into "sin(x(*y": offset 6 from the length byte is the closing bracket.
const TDamageCase DamageCases[] =
    {
        {"UnknownKindByte", [](TFileBytes& b) { b[AtType1] = 2; }},
        {"RotatedKindOnASurfaceRecord", [](TFileBytes& b) { b[AtType1] = 0; }},
        {"MoreThanFiftyFunctions", [](TFileBytes& b) { testing::PutInt16(b, AtCount, 51); }},
        {"NegativeCount", [](TFileBytes& b) { testing::PutInt16(b, AtCount, -1); }},
        {"LineCountAbove100", [](TFileBytes& b) { testing::PutInt16(b, AtVar1Lines, 101); }},
        {"NegativeLineCount", [](TFileBytes& b) { testing::PutInt16(b, AtVar1Lines, -1); }},
        {"DetailBeyondWhatTheLinesAllow", [](TFileBytes& b) { testing::PutInt16(b, AtVar1Detail, 19); }},
        {"ZoomZero", [](TFileBytes& b) { testing::PutInt16(b, AtZoom, 0); }},
        {"ZoomAbove1000", [](TFileBytes& b) { testing::PutInt16(b, AtZoom, 1001); }},
        {"BoundBeyond700", [](TFileBytes& b) { testing::PutExt(b, AtVar1Lo, -700.5L); }},
        {"BoundNotFinite",
         [](TFileBytes& b) { testing::PutExt(b, AtVar1Hi, std::numeric_limits<long double>::infinity()); }},
        {"LowerBoundAboveUpper",
         [](TFileBytes& b) {
    testing::PutExt(b, AtVar1Lo, 2);
    testing::PutExt(b, AtVar1Hi, 1);
         }},
        {"RotAxisOutside1To3", [](TFileBytes& b) { b[AtRotAxis] = 4; }},
        {"DepVarOutside2To4", [](TFileBytes& b) { b[AtDepVar] = 1; }},
        {"AngleNotFinite",
         [](TFileBytes& b) { testing::PutExt(b, AtAngleX, std::numeric_limits<long double>::quiet_NaN()); }},
        {"BitmapTooSmall", [](TFileBytes& b) { testing::PutInt16(b, AtHeight, 19); }},
        {"BitmapTooLarge", [](TFileBytes& b) { testing::PutInt16(b, AtWidth, 2001); }},
        {"FlagNotABool", [](TFileBytes& b) { b[AtShowXLine] = 2; }},
        {"SurfaceCalculatorOfTheWrongSet", [](TFileBytes& b) { b[AtCalcKind1] = 3; }},
        {"RotatedCalculatorOfTheWrongSet", [](TFileBytes& b) { b[AtCalcKind2] = 4; }},
        {"DefinitionThatNoLongerCompiles", [](TFileBytes& b) { b[AtCalcText1 + 6] = '('; }},
};

class Func3DDamagedFile : public Func3DFileTest, public ::testing::WithParamInterface<TDamageCase> {};

TEST_P(Func3DDamagedFile, IsRefusedAsCorrupt)
{
    Fill();
    const std::string path = PathOf("g.cxf");
    ASSERT_TRUE(Window.SaveGraphToFile(path));
    TFileBytes bytes = testing::ReadAll(path);
    // Confirms that the offsets still hit the two type bytes, so that a shifted layout does not
    // send a patch into the wrong field unnoticed.
    ASSERT_EQ(bytes[AtType1], 1);
    ASSERT_EQ(bytes[AtType2], 0);
    GetParam().Patch(bytes);
    // With stale checksums the file could be refused for those alone, and the case would prove
    // nothing about the patched field.
    testing::FixChecksums(bytes);
    testing::WriteAll(path, bytes);
    testing::TScriptedPrompt prompt;
    prompt.Expect("Error In File; File Data Is Corrupted");
    TFunc3DWin loaded;
    EXPECT_FALSE(Load(path, loaded));
    prompt.VerifyAllShown();
}

INSTANTIATE_TEST_SUITE_P(Table, Func3DDamagedFile, ::testing::ValuesIn(DamageCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// A file whose functions overflow the store opens with what fits, after the
// store's message, said once however many functions find it full; so does
// a change of the function list.
TEST_F(Func3DFileTest, AFullStoreOpensPartiallyAfterItsMessage)
{
    // Three fit; the other nine overflow.
    for (int i = 0; i < 12; ++i) {
        auto surface = Surface("x*y+" + std::to_string(i), 100);
        auto settings = surface->Settings();
        // More lines leave less room for detail: 19 is refused beside 6 lines, so at 100 lines
        // detail is set to 0.
        settings.Var1Detail = settings.Var2Detail = 0;
        surface->SetSettings(settings);
        // Put into the list directly, since AppendFunction would also put segments into this
        // window's store and could bring up the message before the file exists.
        Window.MutableFunctions().push_back(std::move(surface));
    }
    const std::string path = PathOf("full.cxf");
    ASSERT_TRUE(Window.SaveGraphToFile(path));
    testing::TScriptedPrompt prompt;
    prompt.Expect("3D Window Full, Partial Function Will be Displayed");
    TFunc3DWin loaded;
    ASSERT_TRUE(Load(path, loaded));
    prompt.VerifyAllShown();
    EXPECT_EQ(prompt.Shown.size(), 1u);
    EXPECT_EQ(loaded.Functions().size(), 12u);
    EXPECT_GT(loaded.WireStore().SegmentCount(), 60000);
    EXPECT_FALSE(loaded.Modified());
    prompt.Expect("3D Window Full, Partial Function Will be Displayed");
    // Rebuilds from the twelve functions and meets the full store again, which brings the total to
    // two messages.
    loaded.FunctionListChanged();
    prompt.VerifyAllShown();
    EXPECT_EQ(prompt.Shown.size(), 2u);
}

} // namespace
} // namespace curvex
