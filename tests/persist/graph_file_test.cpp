/*
 * Checks the graph file format at the level of bytes: the layout that a save produces, the refusal
 * of damaged input and the behaviour when the file system fails. Most damage tests save
 * SmallSample, alter bytes at fixed offsets and load the result, expecting one given message and
 * no data. Checksums are repaired after a change when the test aims at a check behind them, and
 * left wrong when the checksum itself is the target. Images in memory go through the same reader.
 * Failed saves run in a child process under a file size limit, while the parent checks that the
 * old file survived.
 */
#include "persist_test_util.h"

#include "persist/graph_file.h"
#include "platform/prompt.h"
#include "scripted_prompt.h"

#include <QDir>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace curvex::testing {
namespace {

const std::string VersionMessage20 = "File Created By Version Number 2.0, And Can Not Be Read By This Version";

// One function with both bounds, a line label, a text label and a fill: the
// offsets below are those of this file.
TSample2D SmallSample()
{
    // The order of adding matters: the line label is stored at 615 and the text label at 633,
    // followed by the fill count at 937. Another label, or another order, would move the offsets
    // used by the damage cases.
    TSample2D sample;
    auto function = MakeFunc2D("X");
    auto settings = function->Settings();
    settings.NoLoBound = false;
    settings.NoHiBound = false;
    settings.LoBound = -2.0L;
    settings.HiBound = 3.0L;
    settings.LoBoundStr = "-2";
    settings.HiBoundStr = "3";
    function->SetSettings(settings);
    sample.Functions.push_back(std::move(function));
    auto line = CreateLabel(LabelCodeLine);
    line->SetPoints(0, 0, 10, 0);
    sample.Labels.push_back(std::move(line));
    auto text = CreateLabel(LabelCodeText);
    static_cast<TDrawText&>(*text).SetText("a");
    sample.Labels.push_back(std::move(text));
    sample.Fills.push_back({5, 6, clRed, 0});
    return sample;
}

// 227 bytes for an empty graph, 392 for the function, 18 for the line label, 304 for the text
// label and 9 for the fill.
constexpr std::size_t SmallSampleSize = 950;

class GraphFileTest : public TPersistTest {
protected:
    // Saves the small sample, applies change, and expects the load to show
    // message and give no data.
    void ExpectRefused(const std::function<void(TFileBytes&)>& change, const std::string& message)
    {
        const std::string path = PathOf("sample.cxf");
        ASSERT_TRUE(SmallSample().Save(path));
        TFileBytes bytes = ReadAll(path);
        // The offsets in the callers hold only for this size, so a change of layout stops here
        // instead of damaging some other field.
        ASSERT_EQ(bytes.size(), SmallSampleSize);
        change(bytes);
        WriteAll(path, bytes);
        TScriptedPrompt prompt;
        prompt.Expect(message);
        TGraph2DData data;
        EXPECT_FALSE(Load2DFile(path, data));
        EXPECT_TRUE(data.Functions.empty());
        EXPECT_TRUE(data.Labels.empty());
        EXPECT_TRUE(data.Fills.empty());
        // Not even the bitmap size, which comes early in the body, may be left behind by a load
        // that fails later.
        EXPECT_EQ(data.BitmapSize.width(), 0);
    }
};

TEST_F(GraphFileTest, NewEmptyWindowSavesTo227Bytes)
{
    TScriptedPrompt prompt;
    const std::string path = PathOf("empty.cxf");
    ASSERT_TRUE(TSample2D().Save(path));
    const TFileBytes bytes = ReadAll(path);
    ASSERT_EQ(bytes.size(), 227u);
    EXPECT_EQ(bytes[0], 37);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 38), "Mathematical Function Graph Data File");
    // The literal is split because a hex escape takes in as many hex digits as follow: written as
    // one piece, the digit 1 would become part of the escape. The field is a length byte of 3 and
    // ten characters padded with blanks.
    EXPECT_EQ(std::string(bytes.begin() + 38, bytes.begin() + 49), std::string("\x03"
                                                                               "1.0       "));
    EXPECT_EQ(Int16At(bytes, 49), 1);
    EXPECT_EQ(Int16At(bytes, 53), 1);
    EXPECT_EQ(Int16At(bytes, 57), 0);
    // The cast keeps a sum above 32767 comparable, as it would read as negative in a signed 16-bit
    // value. The header sum lies at 61, the one for the body in the last two bytes.
    EXPECT_EQ(static_cast<std::uint16_t>(Int16At(bytes, 61)), ByteSum(bytes, 61));
    EXPECT_EQ(static_cast<std::uint16_t>(Int16At(bytes, 225)), ByteSum(bytes, 225));
    EXPECT_EQ(Int16At(bytes, 63), 300);
    EXPECT_EQ(Int16At(bytes, 65), 400);

    TGraph2DData data;
    EXPECT_TRUE(Load2DFile(path, data));
    EXPECT_EQ(data.BitmapSize.height(), 300);
    EXPECT_EQ(data.LabelFont, CreateSystemFont());
}

TEST_F(GraphFileTest, FillerBytesAreBlanks)
{
    const std::string path = PathOf("sample.cxf");
    ASSERT_TRUE(SmallSample().Save(path));
    const TFileBytes bytes = ReadAll(path);
    ASSERT_EQ(bytes.size(), SmallSampleSize);
    EXPECT_EQ(bytes[110], 1); // tick increment text "1"
    // The text field takes 51 bytes from 110: the length, one character and 49 blanks up to the
    // number at 161. The font name field below takes 32 bytes in the same form.
    for (std::size_t i = 112; i < 161; ++i)
        ASSERT_EQ(bytes[i], ' ') << i;
    EXPECT_EQ(bytes[180], 6); // "System"
    for (std::size_t i = 187; i < 212; ++i)
        ASSERT_EQ(bytes[i], ' ') << i;
}

struct THeaderCase {
    const char* Name;
    std::function<void(TFileBytes&)> Change;
    std::string Message;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name; without it a
// failing case would be shown as raw bytes.
void PrintTo(const THeaderCase& c, std::ostream* os) { *os << c.Name; }

class HeaderDamage : public GraphFileTest, public ::testing::WithParamInterface<THeaderCase> {};

TEST_P(HeaderDamage, IsRefusedWithItsMessage) { ExpectRefused(GetParam().Change, GetParam().Message); }

// Replaces the version text and format number and repairs the checksums, so the reader gets as far
// as judging the version.
void SetVersion(TFileBytes& bytes, const std::string& text, int format)
{
    bytes[38] = static_cast<std::uint8_t>(text.size());
    // At most ten characters are copied, which keeps the write clear of the format number at 49. A
    // shorter text leaves the old tail, but the length byte decides what counts.
    std::memcpy(bytes.data() + 39, text.data(), std::min<std::size_t>(text.size(), 10));
    PutInt16(bytes, 49, format);
    FixChecksums(bytes);
}

// The first three cases leave the checksum unrepaired and still expect the message for a foreign
// file, so the identifying text must be checked before the sums. Format 2 is reported with its
// version text, but an empty text makes the file corrupt. Version length 11 exceeds the
// ten-character field, and kind 2 is refused where a 2D graph of kind 1 is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderDamage,
    ::testing::Values(
        THeaderCase{"Only65Bytes", [](TFileBytes& b) { b.resize(65); }, NotGraphFileText},
        THeaderCase{"FirstByteNot37", [](TFileBytes& b) { b[0] = 36; }, NotGraphFileText},
        THeaderCase{"MagicTextChanged", [](TFileBytes& b) { b[5] = 'x'; }, NotGraphFileText},
        THeaderCase{"HeaderChecksumWrong", [](TFileBytes& b) { b[61] ^= 1; }, CorruptFileText},
        THeaderCase{"TrailerWrong", [](TFileBytes& b) { b[b.size() - 1] ^= 1; }, CorruptFileText},
        THeaderCase{"Format2Version20", [](TFileBytes& b) { SetVersion(b, "2.0", 2); }, VersionMessage20},
        THeaderCase{"Format2EmptyVersionText", [](TFileBytes& b) { SetVersion(b, "", 2); }, CorruptFileText},
        THeaderCase{"Format1VersionTextTooLong", [](TFileBytes& b) { b[38] = 11, FixChecksums(b); }, CorruptFileText},
        THeaderCase{"ReservedNotZero", [](TFileBytes& b) { b[57] = 1, FixChecksums(b); }, CorruptFileText},
        THeaderCase{"KindPolar", [](TFileBytes& b) { b[53] = 2, FixChecksums(b); }, CorruptFileText}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST_F(GraphFileTest, ChangedBodyByteIsRefused)
{
    // The offsets run from the first body byte, 63, to the last one before the trailer, 947. Byte
    // 300 is only filler after the upper bound text, yet it counts in the sum.
    for (const std::size_t offset : {63u, 100u, 300u, 615u, 900u, 947u}) {
        SCOPED_TRACE(offset);
        // Flipping this bit changes the byte by exactly 16, so the sum cannot stay the same.
        ExpectRefused([offset](TFileBytes& b) { b[offset] ^= 0x10; }, CorruptFileText);
    }
}

// A file in memory (an undo step) is the file byte for byte and reads back
// through the same checks.
TEST_F(GraphFileTest, AnImageInMemoryIsTheFileAndReadsBackAsIt)
{
    TScriptedPrompt prompt;
    const TSample2D sample = SmallSample();
    const std::string path = PathOf("sample.cxf");
    ASSERT_TRUE(sample.Save(path));
    const QByteArray image = sample.Image();
    EXPECT_EQ(TFileBytes(image.begin(), image.end()), ReadAll(path));
    TGraphFileReader reader;
    int kind = 0;
    // Opening comes first: it reports the kind of graph, and the same reader is then handed on to
    // load the data.
    ASSERT_TRUE(reader.OpenImage(image, kind));
    EXPECT_EQ(kind, Cartesian2DKind().Code);
    TGraph2DData data;
    ASSERT_TRUE(Load2DGraphData(reader, NewFunc2D, data));
    EXPECT_EQ(data.BitmapSize, sample.BitmapSize);
    ASSERT_EQ(data.Functions.size(), 1u);
    EXPECT_EQ(static_cast<TFunc2DObj&>(*data.Functions[0]).Settings().HiBound, 3.0L);
    EXPECT_EQ(data.Labels.size(), 2u);
    ASSERT_EQ(data.Fills.size(), 1u);
    EXPECT_EQ(data.Fills[0].Color, clRed);
    EXPECT_TRUE(prompt.Shown.empty());
}

TEST_F(GraphFileTest, ADamagedImageIsRefusedWithTheMessageOfTheFile)
{
    const struct {
        const char* Name;
        std::function<void(QByteArray&)> Change;
        const char* Message;
    } cases[] = {
        {"body byte", [](QByteArray& b) { b[300] = static_cast<char>(b[300] ^ 0x10); }, CorruptFileText},
        {"cut short", [](QByteArray& b) { b.chop(40); }, CorruptFileText},
        {"no trailer", [](QByteArray& b) { b.truncate(GraphHeaderSize); }, NotGraphFileText},
        {"magic", [](QByteArray& b) { b[5] = 'x'; }, NotGraphFileText},
        {"empty", [](QByteArray& b) { b.clear(); }, NotGraphFileText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh image for each case keeps one damage from carrying over to the next.
        QByteArray image = SmallSample().Image();
        c.Change(image);
        TScriptedPrompt prompt;
        prompt.Expect(c.Message);
        TGraphFileReader reader;
        int kind = 0;
        TGraph2DData data;
        // Either step may refuse the image, and loading is skipped when opening has failed. The
        // case fixes the message, not the step that shows it.
        EXPECT_FALSE(reader.OpenImage(image, kind) && Load2DGraphData(reader, NewFunc2D, data));
        prompt.VerifyAllShown();
        EXPECT_TRUE(data.Functions.empty());
    }
}

TEST_F(GraphFileTest, ChangeKeepingTheByteSumInFillersIsAccepted)
{
    const std::string path = PathOf("sample.cxf");
    ASSERT_TRUE(SmallSample().Save(path));
    TFileBytes bytes = ReadAll(path);
    // One filler goes up by one and another down by one, so the sum is unchanged and needs no
    // repair. The reader must ignore fillers, because the length byte says the text is just "1".
    ++bytes[120]; // fillers of the tick increment text
    --bytes[130];
    WriteAll(path, bytes);
    TScriptedPrompt prompt;
    TGraph2DData data;
    EXPECT_TRUE(Load2DFile(path, data));
    EXPECT_EQ(data.Settings.TickIncrStr, "1");
}

struct TFieldCase {
    const char* Name;
    std::function<void(TFileBytes&)> Change;
};

void PrintTo(const TFieldCase& c, std::ostream* os) { *os << c.Name; }

class DamagedField : public GraphFileTest, public ::testing::WithParamInterface<TFieldCase> {};

// The repaired checksums let the damaged value through to the check of its own field; otherwise
// the case would pass on the sum alone.
TEST_P(DamagedField, IsRefusedAsCorrupt)
{
    ExpectRefused(
        [](TFileBytes& b) {
        GetParam().Change(b);
        FixChecksums(b);
        },
        CorruptFileText);
}

// Offset and value are captured by copy, since the returned function runs long after these
// parameters are gone.
TFieldCase Int16Case(const char* name, std::size_t offset, int value)
{
    return {name, [=](TFileBytes& b) { PutInt16(b, offset, value); }};
}
TFieldCase ByteCase(const char* name, std::size_t offset, int value)
{
    return {name, [=](TFileBytes& b) { b[offset] = static_cast<std::uint8_t>(value); }};
}
TFieldCase ExtCase(const char* name, std::size_t offset, long double value)
{
    return {name, [=](TFileBytes& b) { PutExt(b, offset, value); }};
}

constexpr long double Inf = std::numeric_limits<long double>::infinity();
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();

// Many cases lie one step outside a limit, such as bitmap height 19 and 2001 for a range of 20 to
// 2000. Others depend on the sample: the low bound 5 is above the stored high bound 3, a fill at X
// 400 is just off a bitmap 400 wide, and ')' replaces the only character of the function text. The
// centre value at 87 has its top significand byte at 94, where 0x80 sets the integer bit without
// touching the exponent.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedField,
    ::testing::Values(
        Int16Case("BmpHeight19", 63, 19), Int16Case("BmpHeight2001", 63, 2001), Int16Case("BmpWidth19", 65, 19),
        Int16Case("BmpWidthNegative", 65, -400), ExtCase("ZoomTooSmall", 67, 0.00005L),
        ExtCase("ZoomTooLarge", 67, 20000.0L), ExtCase("ZoomNaN", 67, NaN), ExtCase("CenterInfinite", 77, Inf),
        ByteCase("PseudoDenormalCenter", 94, 0x80), ByteCase("BoolTwo", 97, 2), ByteCase("ColorTopByte", 101, 1),
        Int16Case("AxisWidth0", 102, 0), Int16Case("AxisWidth11", 102, 11), ByteCase("AxisStyle5", 104, 5),
        ByteCase("TickIncrTextLength51", 110, 51), ExtCase("TickIncrNegative", 161, -1.0L),
        ExtCase("TickIncrInfinite", 161, Inf), Int16Case("TickLength0", 175, 0), Int16Case("TickLength11", 175, 11),
        Int16Case("LabelDecimals9", 178, 9), Int16Case("LabelDecimalsNegative", 178, -1),
        ByteCase("FontNameLength32", 180, 32), ByteCase("FontStyle16", 216, 16), Int16Case("FontSize0", 217, 0),
        Int16Case("FunctionCount51", 219, 51), Int16Case("FunctionCountNegative", 219, -1),
        ByteCase("LoBoundTextLength51", 225, 51), ByteCase("NoHiBoundTwo", 328, 2),
        ExtCase("LoBoundAboveHiBound", 329, 5.0L), ExtCase("HiBoundNaN", 339, NaN), Int16Case("LineWidth0", 354, 0),
        Int16Case("LineWidth11", 354, 11), ByteCase("CalcKindPolar", 356, 1),
        ByteCase("CalcTextDoesNotCompile", 358, ')'), Int16Case("LabelCount201", 613, 201),
        Int16Case("LabelCountNegative", 613, -1), ByteCase("LabelType2", 615, 2), ByteCase("LabelType7", 615, 7),
        ByteCase("PenStyle5", 616, 5), Int16Case("PenWidth0", 623, 0), Int16Case("PenWidth11", 623, 11),
        ByteCase("TextFontNameLength32", 898, 32), Int16Case("TextFontSize0", 935, 0),
        Int16Case("FillCount201", 937, 201), Int16Case("FillXOffBitmap", 939, 400), Int16Case("FillYNegative", 941, -1),
        ByteCase("FillStyleClear", 947, 1), ByteCase("FillStyle8", 947, 8)),
    [](const auto& row) { return std::string(row.param.Name); });

class TAbortPrompt final : public TPrompt {
public:
    TMsgResult Show(TMsgKind, const std::string& text, unsigned) override
    {
        // Only the exact message is counted, including the system's reason, so another kind of
        // failure leaves the count at 0.
        WriteErrors += text == "Error Writing To File\nFile too large";
        // Abort ends the save; answering Retry would meet the same size limit again.
        return TMsgResult::Abort;
    }
    int WriteErrors = 0;
};

// The limit on the size of files the saving process may write: early in the
// body, and one byte short, where only the last write comes up short.
class FailedSave : public GraphFileTest, public ::testing::WithParamInterface<rlim_t> {};

// 19827 bytes with 50 functions. It must match the real size exactly, or the limit of one byte
// less would not hit the last write.
constexpr rlim_t LargeSampleSize = 227 + MaxFunctions * 392;

TEST_P(FailedSave, KeepsThePreviousFile)
{
    const std::string path = PathOf("graph.cxf");
    ASSERT_TRUE(TSample2D().Save(path));
    const TFileBytes before = ReadAll(path);
    TSample2D large;
    for (int i = 0; i < MaxFunctions; ++i)
        large.Functions.push_back(MakeFunc2D("X+1"));

    // The size limit, the signal setting and the prompt are changed in the child only, so the test
    // process and later tests are unaffected.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        TAbortPrompt prompt;
        SetPrompt(&prompt);
        // The save itself must keep SIGXFSZ from killing the process.
        std::signal(SIGXFSZ, SIG_DFL);
        // Both the soft and the hard limit are set. Going past the limit raises SIGXFSZ, whose
        // default action ends the process; when that signal is ignored, the write fails with an
        // error instead.
        const rlimit limit{GetParam(), GetParam()};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = large.Save(path);
        // The code is 0 for a failed save with exactly one write error, 1 for a save that
        // succeeded and 2 for anything else. _exit skips the exit handlers and destructors copied
        // from the parent, which could otherwise remove the shared test directory.
        _exit(saved ? 1 : prompt.WriteErrors == 1 ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by the signal has not exited normally and fails here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadAll(path), before);
    // Hidden and system entries are listed too, so a temporary file left by the failed save would
    // be found.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"graph.cxf"});
}

INSTANTIATE_TEST_SUITE_P(Limits, FailedSave, ::testing::Values(rlim_t{4096}, LargeSampleSize - 1));

// Guards the constant behind the second limit above: if it were too large, that save would fit and
// no longer fail; if too small, the failure would come earlier than meant.
TEST_F(GraphFileTest, LargeSampleSizeIsRight)
{
    TSample2D large;
    for (int i = 0; i < MaxFunctions; ++i)
        large.Functions.push_back(MakeFunc2D("X+1"));
    const std::string path = PathOf("large.cxf");
    ASSERT_TRUE(large.Save(path));
    EXPECT_EQ(ReadAll(path).size(), LargeSampleSize);
}

// Each error box gives the system's reason on a second line.
TEST_F(GraphFileTest, CreateErrorsSayWhy)
{
    // A directory under the target name makes the second case fail although its parent directory
    // exists.
    ASSERT_TRUE(QDir(Dir.path()).mkdir("folder.cxf"));
    const struct {
        const char* Path;
        const char* Message;
    } cases[] = {
        {"missing/graph.cxf", "Error Creating File\nNo such file or directory"},
        {"folder.cxf", "Error Creating File\nFilename refers to a directory"},
    };
    for (const auto& c : cases) {
        TScriptedPrompt prompt;
        prompt.Expect(c.Message, TMsgResult::Abort);
        EXPECT_FALSE(TSample2D().Save(PathOf(c.Path))) << c.Path;
    }
}

TEST_F(GraphFileTest, OpenMissingFileOffersRetry)
{
    TScriptedPrompt prompt;
    // Retry makes the loader open the file once more, which fails in the same way; Abort then ends
    // it. That is why exactly two messages are expected.
    prompt.Expect("Error Opening File\nNo such file or directory", TMsgResult::Retry);
    prompt.Expect("Error Opening File\nNo such file or directory", TMsgResult::Abort);
    TGraph2DData data;
    EXPECT_FALSE(Load2DFile(PathOf("none.cxf"), data));
    ASSERT_EQ(prompt.Shown.size(), 2u);
    // The box must offer just these two buttons, with no way to ignore the error.
    EXPECT_EQ(prompt.Shown[0].Buttons, unsigned{mbAbort | mbRetry});
}

} // namespace
} // namespace curvex::testing
