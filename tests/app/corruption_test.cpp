// Damaged graph files, from small fixtures of every kind: every truncation, every truncation
// given a valid trailer, and every byte flipped with stale and with recomputed
// checksums. Each must be refused with one of the file messages, or load and
// draw; nothing may crash, hang or grow memory beyond what the pictures need.

#include "app/window_kinds.h"
#include "graph2d/func_2d_win.h"
#include "persist/graph_file.h"
#include "platform/prompt.h"
#include "window/draw_label.h"
#include "window/window_kind.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace curvex {
namespace {

using TBytes = std::vector<std::uint8_t>;

TBytes ReadFixture(const char* name)
{
    QFile file(QStringLiteral(CURVEX_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return TBytes(data.begin(), data.end());
}

void PutSum(TBytes& bytes, std::size_t count, std::size_t at)
{
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum = static_cast<std::uint16_t>(sum + bytes[i]);
    bytes[at] = static_cast<std::uint8_t>(sum & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(sum >> 8);
}

void FixSums(TBytes& bytes)
{
    if (bytes.size() < static_cast<std::size_t>(MinGraphFileSize))
        return;
    PutSum(bytes, GraphHeaderSize - 2, GraphHeaderSize - 2);
    PutSum(bytes, bytes.size() - 2, bytes.size() - 2);
}

// Records the first box and answers every one as cautiously as it can be.
class TFirstMessage final : public TPrompt {
public:
    TFirstMessage() : Previous(SetPrompt(this)) {}
    ~TFirstMessage() override { SetPrompt(Previous); }
    TMsgResult Show(TMsgKind, const std::string& text, unsigned buttons) override
    {
        if (First.empty())
            First = text;
        return CautiousAnswer(buttons);
    }
    std::string First;

private:
    TPrompt* Previous;
};

bool IsFileMessage(const std::string& text)
{
    static const std::string version = "File Created By Version Number ";
    return text == CorruptFileText || text == NotGraphFileText ||
           (text.starts_with(version) && text.ends_with(", And Can Not Be Read By This Version"));
}

// The address sanitizer keeps freed memory in quarantine, so its peaks say
// nothing about what the program needs; its builds check no memory figure.
#if defined(__SANITIZE_ADDRESS__)
constexpr long MemorySlackMb = 1L << 20;
#else
constexpr long MemorySlackMb = 0;
#endif

long PeakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

struct TVariant {
    const char* Name;
    // The damaged files made from a fixture, one per call of add.
    std::function<void(const TBytes&, const std::function<void(const TBytes&)>&)> Make;
};

const TVariant Variants[] =
    {
        {"Truncated",
         [](const TBytes& file, const auto& add) {
    for (std::size_t size = 0; size < file.size(); ++size)
        add(TBytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size)));
         }},
        {"TruncatedWithValidTrailer",
         [](const TBytes& file, const auto& add) {
    for (std::size_t size = 0; size + 2 < file.size(); ++size) {
        TBytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
        cut.resize(size + 2);
        PutSum(cut, size, size);
        add(cut);
    }
         }},
               {"ByteFlippedStaleSums",
                [](const TBytes& file, const auto& add) {
    for (std::size_t at = 0; at < file.size(); ++at) {
        TBytes damaged = file;
        damaged[at] ^= 0xFF;
        add(damaged);
    }
                }},
    {"ByteFlippedRecomputedSums",
     [](const TBytes& file, const auto& add) {
    for (std::size_t at = 0; at + 2 < file.size(); ++at) {
        if (at == GraphHeaderSize - 2 || at == GraphHeaderSize - 1)
            continue; // the header sum itself is recomputed
        for (const std::uint8_t flip : {std::uint8_t{0xFF}, std::uint8_t{0x80}, std::uint8_t{0x01}}) {
            TBytes damaged = file;
            damaged[at] ^= flip;
            FixSums(damaged);
            add(damaged);
        }
    }
     }},
    };

const char* const Fixtures[] = {"empty-2d.cxf", "functions-2d.cxf", "labels-fills-2d.cxf", "curves-polar.cxf",
                                "surface-3d.cxf"};

class Corruption : public ::testing::TestWithParam<std::tuple<const char*, TVariant>> {};

TEST_P(Corruption, IsRefusedWithAFileMessageOrLoadsAndDraws)
{
    RegisterWindowKinds();
    const auto& [fixture, variant] = GetParam();
    const TBytes original = ReadFixture(fixture);
    ASSERT_FALSE(original.empty()) << fixture;
    QTemporaryDir dir;
    const std::string path = dir.filePath("damaged.cxf").toStdString();
    const long before = PeakRssMb();
    int loaded = 0, refused = 0;
    std::set<std::string> messages;
    variant.Make(original, [&](const TBytes& bytes) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        file.close();
        TFirstMessage prompt;
        // Opening draws the graph, whatever kind the header names.
        const auto window = OpenGraph(path);
        const bool ok = window != nullptr;
        if (ok) {
            ASSERT_TRUE(prompt.First.empty()) << prompt.First;
            ASSERT_FALSE(window->Image().isNull());
            ++loaded;
        } else {
            ASSERT_TRUE(IsFileMessage(prompt.First)) << "[" << prompt.First << "]";
            messages.insert(prompt.First);
            ++refused;
        }
    });
    EXPECT_GT(refused, 0);
    // What loads draws a bitmap of a few kilobytes; nothing may need more.
    EXPECT_LT(PeakRssMb() - before, 100 + MemorySlackMb);
    RecordProperty("loaded", loaded);
    RecordProperty("refused", refused);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Corruption,
                         ::testing::Combine(::testing::ValuesIn(Fixtures), ::testing::ValuesIn(Variants)),
                         [](const auto& test) {
    std::string name = std::string(std::get<1>(test.param).Name) + "_" + std::get<0>(test.param);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

// The largest font size a file can hold, for the tick labels and a long text
// label: opening and drawing a 2000 x 2000 graph stays far below 200 MB.
TEST(HostileFonts, LargestSizesLoadAndDrawInBoundedMemory)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("fonts.cxf").toStdString();
    {
        TFunc2DWin window;
        window.MutableLabelFont().Size = 32767;
        window.ApplyBitmapSize(2000, 2000);
        auto label = CreateLabel(LabelCodeText);
        auto& text = static_cast<TDrawText&>(*label);
        TFontSpec font = text.TextFont();
        font.Size = 32767;
        text.SetTextFont(font);
        text.SetText(std::string(250, 'W'));
        window.Labels().Append(std::move(label));
        ASSERT_TRUE(window.SaveGraphToFile(path));
    }
    const long before = PeakRssMb();
    TFirstMessage prompt;
    TGraphFileReader reader;
    int kind = 0;
    ASSERT_TRUE(reader.Open(path, kind));
    TFunc2DWin window;
    ASSERT_TRUE(window.LoadGraphData(reader));
    window.RedrawGraph();
    EXPECT_EQ(prompt.First, "");
    EXPECT_LT(PeakRssMb() - before, 150 + MemorySlackMb);
}

} // namespace
} // namespace curvex
