#include "window/window_kind.h"

#include "persist/graph_file.h"
#include "window/window_host.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace curvex {
namespace {

// A kind whose body is one 16-bit number, drawn as nothing.
class TNumberWindow : public TFuncWinAncestor {
public:
    std::string GetGraphKindName() const override { return "Number"; }
    std::string FormCaption() const override { return "Number Graph Window"; }
    void InitNewGraph() override {}
    bool LoadGraphData(TGraphFileReader& file) override
    {
        Host().Listener().BusyChanged(true);
        const bool read = file.ReadInt16(Number) && file.Close();
        Host().Listener().BusyChanged(false);
        return read;
    }
    bool SaveGraphToFile(const std::string&) override { return false; }
    void RedrawGraph() override {}
    void EditGraphSettings() override {}
    void UpdateStatusLine() override {}
    // Made by hand, never saved: an entry of no kind.
    const TWindowKindEntry& KindEntry() const override
    {
        static const TWindowKindEntry entry{};
        return entry;
    }
    int Number = 0;

protected:
    void WriteGraphBody(TGraphFileWriter&) const override {}
};

class TOtherWindow : public TNumberWindow {};

TWindowKindEntry NumberKind(int code, const std::string& key)
{
    return {code,
            "Number",
            "Number Graph Window",
            "NewNumber1",
            "New &Number",
            [] { return std::make_unique<TNumberWindow>(); },
            key,
            {},
            {}};
}

// The codes here are far from the kinds' own; the registry lives for the process.
TEST(WindowKindRegistry, RefusesASecondEntryForACodeOrAKey)
{
    RegisterWindowKind(NumberKind(702, "number-b"));
    RegisterWindowKind(NumberKind(701, "number-a"));
    RegisterWindowKind(NumberKind(703, ""));
    RegisterWindowKind(NumberKind(704, ""));

    EXPECT_THROW(RegisterWindowKind(NumberKind(702, "number-c")), std::logic_error);
    EXPECT_THROW(RegisterWindowKind(NumberKind(705, "number-a")), std::logic_error);
    // The refused entries left nothing behind.
    EXPECT_EQ(FindWindowKindByKey("number-c"), nullptr);
    EXPECT_EQ(FindWindowKind(705), nullptr);

    ASSERT_NE(FindWindowKind(701), nullptr);
    EXPECT_EQ(FindWindowKind(701)->Key, "number-a");
    EXPECT_EQ(FindWindowKindByKey("number-b"), FindWindowKind(702));
    EXPECT_EQ(FindWindowKindByKey(""), nullptr);
    std::vector<int> codes;
    for (const TWindowKindEntry* kind : WindowKinds())
        codes.push_back(kind->Code);
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    // Entries found before keep their place while others join.
    const TWindowKindEntry* found = FindWindowKind(704);
    RegisterWindowKind(NumberKind(700, ""));
    EXPECT_EQ(found, FindWindowKind(704));
}

// A folder's registration runs from every program and fixture: the same kind
// again is taken once, another kind under its code is still refused.
TEST(WindowKindRegistry, EnsuringAKindTwiceKeepsOneEntry)
{
    EnsureWindowKind(NumberKind(721, "number-e"));
    const TWindowKindEntry* first = FindWindowKind(721);
    EnsureWindowKind(NumberKind(721, "number-e"));
    EXPECT_EQ(FindWindowKind(721), first);
    EXPECT_THROW(EnsureWindowKind(NumberKind(721, "number-f")), std::logic_error);
    EXPECT_THROW(EnsureWindowKind(NumberKind(722, "number-e")), std::logic_error);
    EXPECT_EQ(FindWindowKind(722), nullptr);
}

TEST(WindowKindRegistry, OpenGraphMakesTheWindowOfTheHeadersKind)
{
    RegisterWindowKind(NumberKind(711, ""));
    QTemporaryDir dir;
    const std::string path = dir.filePath("number.cxf").toStdString();
    TGraphFileWriter writer;
    ASSERT_TRUE(writer.Create(path));
    writer.WriteHeader(711);
    writer.WriteInt16(1234);
    ASSERT_TRUE(writer.Finish());

    // What the window reports while it loads goes to the caller's listener,
    // and the window has the caller's settings.
    struct TBusyCount : TWindowListener {
        void BusyChanged(bool busy) override { Changes += busy ? 1 : 0; }
        int Changes = 0;
    } reports;
    TWindowSettings settings;
    int code = 0;
    const auto window = OpenGraph(path, reports, &settings, code);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(&window->WindowSettings(), &settings);
    EXPECT_EQ(code, 711);
    EXPECT_EQ(reports.Changes, 1);
    EXPECT_EQ(static_cast<TNumberWindow&>(*window).Number, 1234);
    EXPECT_EQ(window->Caption(), "Number - [number.cxf]");

    const auto headless = OpenGraph(path);
    ASSERT_NE(headless, nullptr);
    EXPECT_EQ(static_cast<TNumberWindow&>(*headless).Number, 1234);
}

TEST(WindowKindRegistry, WindowOfKindRefusesAWindowOfAnotherClass)
{
    EXPECT_NE(WindowOfKind<TNumberWindow>(std::make_unique<TOtherWindow>()), nullptr);
    EXPECT_THROW(WindowOfKind<TOtherWindow>(std::make_unique<TNumberWindow>()), std::logic_error);
}

} // namespace
} // namespace curvex
