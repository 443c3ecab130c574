/*
 * Saves a 2D graph filled up to its limits, loads it again and compares the two, so a field that
 * is dropped, swapped or narrowed on the way shows up as a difference. FullSample builds the
 * graph, and ExpectSameLabel compares one pair of labels by their kind. The first test checks the
 * file size and then the loaded fields against the sample. The second saves the loaded data once
 * more and demands identical bytes, which also covers bytes that no field comparison looks at.
 */
#include "persist_test_util.h"

#include "scripted_prompt.h"

namespace curvex::testing {
namespace {

class Graph2DFileTest : public TPersistTest {};

TFontSpec MakeFont(const std::string& name, TColor color, std::uint8_t style, int size)
{
    TFontSpec font;
    font.Name = name;
    font.Color = color;
    font.Style = style;
    font.Size = size;
    return font;
}

// Every field away from its default, the list limits filled.
TSample2D FullSample()
{
    TSample2D sample;
    // Width and height differ and sit at opposite ends of the allowed range, so exchanging them on
    // save or load cannot go unnoticed.
    sample.BitmapSize = QSize(20, 2000);
    sample.View = {0.0001L, -123.456789L, 1e6L};
    TSettings2D& s = sample.Settings;
    // Width 10, style 4, tick length 10 and 8 decimals are the largest values the reader accepts;
    // one more in any of them is refused as corrupt. One third has no exact binary form, so it
    // also shows a loss of long double precision.
    s = {false, MakeColor(1, 2, 3), 10, 4, MakeColor(4, 5, 6), false, "1/3", 1.0L / 3.0L, MakeColor(7, 8, 9), 10, false,
         8};
    // The name is longer than the file can hold: 31 characters survive, as the load test expects.
    sample.LabelFont = MakeFont(std::string(40, 'F'), MakeColor(10, 11, 12), fsBold | fsStrikeOut, 72);
    for (int i = 0; i < MaxFunctions; ++i) {
        auto function = MakeFunc2D("SIN(X)*" + std::to_string(i));
        auto settings = function->Settings();
        // Fifty characters fill the bound text completely. The text does not evaluate to LoBound,
        // so a loader that recomputed the number from the text would fail the comparison.
        settings.LoBoundStr = std::string(50, '1');
        settings.HiBoundStr = "PI";
        // The divisors 2 and 3 bring up all four combinations of the two flags within the first
        // four functions: both, neither, only low, only high.
        settings.NoLoBound = i % 2 == 0;
        settings.NoHiBound = i % 3 == 0;
        settings.LoBound = -1e300L * i;
        settings.HiBound = 3.14159265358979323846L;
        settings.AsymFixUp = i % 2 == 1;
        settings.Color = MakeColor(i, 2 * i, 3 * i);
        settings.LineWidth = 1 + i % 10;
        function->SetSettings(settings);
        sample.Functions.push_back(std::move(function));
    }
    const int codes[] = {LabelCodeLine, LabelCodeRectangle, LabelCodeEllipse, LabelCodeRoundRect, LabelCodeText};
    for (int i = 0; i < MaxLabels; ++i) {
        auto label = CreateLabel(codes[i % 5]);
        // Label 0 spans -32768 to 32767, the full range of a signed 16-bit coordinate; later
        // labels move inwards by one, so that exchanged labels differ.
        label->SetPoints(-32768 + i, -i, 32767 - i, i);
        if (label->LabelTypeCode() == LabelCodeText) {
            auto& text = static_cast<TDrawText&>(*label);
            text.SetText(std::string(255, static_cast<char>('a' + i % 26)));
            text.SetTextFont(MakeFont("Serif" + std::to_string(i), MakeColor(i, 0, 255), fsItalic, 1 + i));
        } else {
            // The index runs from -100 to 99, so its sign has to survive too. Style stays within 0
            // to 4 and width within 1 to 10.
            label->SetPen({i % 5, i - 100, MakeColor(255, i, 0), 1 + i % 10});
        }
        sample.Labels.push_back(std::move(label));
    }
    for (int i = 0; i < MaxFloodFills; ++i) {
        // Style 1 is refused on load, so it is replaced by 0. Points must lie on the bitmap: X
        // stays within 0 to 19 and Y within 1800 to 1999.
        const auto style = static_cast<std::uint8_t>(i % 8 == 1 ? 0 : i % 8); // never Clear
        sample.Fills.push_back({i % 20, 1999 - i, MakeColor(0, i, 0), style});
    }
    return sample;
}

// Text labels are compared by text and font, the other kinds by their pen.
void ExpectSameLabel(const TDrawLabel& read, const TDrawLabel& saved)
{
    // The casts below rely on equal type codes. A failure here leaves only this helper, and the
    // caller goes on with the next label.
    ASSERT_EQ(read.LabelTypeCode(), saved.LabelTypeCode());
    EXPECT_EQ(read.X1(), saved.X1());
    EXPECT_EQ(read.Y1(), saved.Y1());
    EXPECT_EQ(read.X2(), saved.X2());
    EXPECT_EQ(read.Y2(), saved.Y2());
    if (saved.LabelTypeCode() == LabelCodeText) {
        const auto& readText = static_cast<const TDrawText&>(read);
        const auto& savedText = static_cast<const TDrawText&>(saved);
        EXPECT_EQ(readText.Text(), savedText.Text());
        EXPECT_EQ(readText.TextFont(), savedText.TextFont());
        return;
    }
    EXPECT_EQ(read.PenStyle(), saved.PenStyle());
    EXPECT_EQ(read.ColorIndex(), saved.ColorIndex());
    EXPECT_EQ(read.PenColor(), saved.PenColor());
    EXPECT_EQ(read.PenWidth(), saved.PenWidth());
}

TEST_F(Graph2DFileTest, EveryFieldSurvivesSaveAndLoad)
{
    TScriptedPrompt prompt;
    const TSample2D saved = FullSample();
    const std::string path = PathOf("full.cxf");
    ASSERT_TRUE(saved.Save(path));
    // Five label codes taken in turn over 200 labels give 40 text labels of 304 bytes and 160
    // others of 18. With 50 functions and 200 fills the sum is 36667 bytes.
    const std::size_t expectedSize = 227 + 50 * 392 + 160 * 18 + 40 * 304 + 200 * 9;
    ASSERT_EQ(ReadAll(path).size(), expectedSize);

    TGraph2DData read;
    ASSERT_TRUE(Load2DFile(path, read));
    EXPECT_EQ(read.BitmapSize.height(), 2000);
    EXPECT_EQ(read.BitmapSize.width(), 20);
    EXPECT_EQ(read.View.Zoom, saved.View.Zoom);
    EXPECT_EQ(read.View.CenterPixX, saved.View.CenterPixX);
    EXPECT_EQ(read.View.CenterPixY, saved.View.CenterPixY);

    const TSettings2D& s = read.Settings;
    const TSettings2D& e = saved.Settings;
    EXPECT_EQ(s.ShowAxisLines, e.ShowAxisLines);
    EXPECT_EQ(s.AxisColor, e.AxisColor);
    EXPECT_EQ(s.AxisWidth, e.AxisWidth);
    EXPECT_EQ(s.AxisStyle, e.AxisStyle);
    EXPECT_EQ(s.BackColor, e.BackColor);
    EXPECT_EQ(s.ShowTickMarks, e.ShowTickMarks);
    EXPECT_EQ(s.TickIncrStr, e.TickIncrStr);
    EXPECT_EQ(s.TickIncr, e.TickIncr);
    EXPECT_EQ(s.TickColor, e.TickColor);
    EXPECT_EQ(s.TickLength, e.TickLength);
    EXPECT_EQ(s.ShowLabels, e.ShowLabels);
    EXPECT_EQ(s.LabelDecimals, e.LabelDecimals);

    // The font name is the one field that comes back changed, so the expected font is a copy with
    // the name cut from 40 to 31 characters.
    TFontSpec cutFont = saved.LabelFont;
    cutFont.Name = std::string(31, 'F');
    EXPECT_EQ(read.LabelFont, cutFont);

    ASSERT_EQ(read.Functions.size(), 50u);
    for (std::size_t i = 0; i < read.Functions.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& r = static_cast<const TFunc2DObj&>(*read.Functions[i]);
        const auto& f = static_cast<const TFunc2DObj&>(*saved.Functions[i]);
        EXPECT_EQ(r.Calc().FuncStr(), f.Calc().FuncStr());
        // The compiled code is not compared with the saved one; the loaded function must have been
        // compiled from its text.
        EXPECT_TRUE(r.Calc().HasCode());
        EXPECT_EQ(r.Settings().LoBoundStr, f.Settings().LoBoundStr);
        EXPECT_EQ(r.Settings().HiBoundStr, f.Settings().HiBoundStr);
        EXPECT_EQ(r.Settings().NoLoBound, f.Settings().NoLoBound);
        EXPECT_EQ(r.Settings().NoHiBound, f.Settings().NoHiBound);
        EXPECT_EQ(r.Settings().LoBound, f.Settings().LoBound);
        EXPECT_EQ(r.Settings().HiBound, f.Settings().HiBound);
        EXPECT_EQ(r.Settings().AsymFixUp, f.Settings().AsymFixUp);
        EXPECT_EQ(r.Settings().Color, f.Settings().Color);
        EXPECT_EQ(r.Settings().LineWidth, f.Settings().LineWidth);
    }

    ASSERT_EQ(read.Labels.size(), 200u);
    for (std::size_t i = 0; i < read.Labels.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameLabel(*read.Labels[i], *saved.Labels[i]);
    }
    EXPECT_LT(read.Labels[4]->X1(), 0); // a text label partly left of the bitmap

    ASSERT_EQ(read.Fills.size(), 200u);
    for (std::size_t i = 0; i < read.Fills.size(); ++i) {
        EXPECT_EQ(read.Fills[i].X, saved.Fills[i].X);
        EXPECT_EQ(read.Fills[i].Y, saved.Fills[i].Y);
        EXPECT_EQ(read.Fills[i].Color, saved.Fills[i].Color);
        EXPECT_EQ(read.Fills[i].Style, saved.Fills[i].Style);
    }
}

TEST_F(Graph2DFileTest, SavingAgainReplacesTheFileWithTheSameBytes)
{
    TScriptedPrompt prompt;
    const std::string path = PathOf("twice.cxf");
    const TSample2D sample = FullSample();
    // A smaller file is put in place first, so that the next save has to replace an existing file.
    ASSERT_TRUE(TSample2D().Save(path));
    ASSERT_TRUE(sample.Save(path));
    const TFileBytes first = ReadAll(path);
    TGraph2DData read;
    ASSERT_TRUE(Load2DFile(path, read));
    // The lists are moved out of the loaded data, which must not be used for them afterwards. The
    // name already cut by the first save stays as it is, so the bytes can match.
    TSample2D again;
    again.BitmapSize = read.BitmapSize;
    again.View = read.View;
    again.Settings = read.Settings;
    again.LabelFont = read.LabelFont;
    again.Functions = std::move(read.Functions);
    again.Labels = std::move(read.Labels);
    again.Fills = std::move(read.Fills);
    ASSERT_TRUE(again.Save(path));
    EXPECT_EQ(ReadAll(path), first);
}

} // namespace
} // namespace curvex::testing
