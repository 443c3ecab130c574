/*
 * Tests how the window maker turns kinds of graph window into File menu items and windows. A kind
 * has two halves: a core entry, registered once for the process, and a view entry, added to one
 * form's maker. The fixture registers three core entries around a nearly empty window class, and
 * each test then adds views to a fresh TMainForm and looks at its menu, its windows or what the
 * maker refuses.
 */
#include "shell/main_form.h"

#include "window/graph_window_view.h"
#include "window/window_kind.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <stdexcept>

namespace curvex {
namespace {

class TPlainWindow : public TFuncWinAncestor {
public:
    std::string GetGraphKindName() const override { return "Plain"; }
    std::string FormCaption() const override { return "Plain Graph Window"; }
    // The one override with an effect: the width of 40 tells the first test that a new window was
    // set up through here.
    void InitNewGraph() override { SetBitmapSize(40, 30); }
    bool LoadGraphData(TGraphFileReader&) override { return false; }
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

protected:
    void WriteGraphBody(TGraphFileWriter&) const override {}
};

// Core entries for codes 801 to 803, once for the process.
void RegisterPlainKinds()
{
    // The registry outlives a single test while the fixture calls this for each one, so codes
    // already found are left alone.
    for (int code : {801, 802, 803})
        if (!FindWindowKind(code))
            RegisterWindowKind({code,
                                "Plain",
                                "Plain Graph Window",
                                "NewPlain" + std::to_string(code),
                                "New Plain &" + std::to_string(code),
                                [] { return std::make_unique<TPlainWindow>(); },
                                "",
                                {},
                                {}});
}

// installs counts the calls of the kind's dialog installer and must stay valid as long as the
// maker may call it; null counts nothing.
TViewKindEntry PlainView(int code, int* installs = nullptr)
{
    return {code, [](std::unique_ptr<TFuncWinAncestor> window) { return new TGraphWindowView(std::move(window)); },
            [installs] {
        if (installs)
            ++*installs;
            }};
}

class WindowMakerTest : public ::testing::Test {
protected:
    WindowMakerTest()
    {
        // Needed before AddViewKind, which throws for a code without a core entry. Form, being a
        // member, is already built by now.
        RegisterPlainKinds();
        Form.show();
    }
    // The objectNames at the top of the File menu, up to its first line.
    QStringList NewItems() const
    {
        QStringList names;
        for (QAction* action : Form.findChild<QMenu*>("File1")->actions()) {
            if (action->isSeparator())
                break;
            names << action->objectName();
        }
        return names;
    }
    TWindowSettings Settings;
    TMainForm Form{Settings};
};

TEST_F(WindowMakerTest, TheNewItemsAreTheAddedKindsInCodeOrder)
{
    EXPECT_TRUE(NewItems().isEmpty());
    // Added as 803, 801, 802, so the sorted menu below cannot come from the order of the calls.
    Form.Maker().AddViewKind(PlainView(803));
    Form.Maker().AddViewKind(PlainView(801));
    Form.Maker().AddViewKind(PlainView(802));
    EXPECT_EQ(NewItems(), (QStringList{"NewPlain801", "NewPlain802", "NewPlain803"}));
    EXPECT_EQ(Form.Item("NewPlain802")->text(), "New Plain &802");
    EXPECT_TRUE(Form.Item("NewPlain802")->isEnabled());

    Form.Item("NewPlain802")->trigger();
    ASSERT_EQ(Form.WindowCount(), 1);
    ASSERT_NE(Form.ActiveWindow(), nullptr);
    EXPECT_EQ(Form.ActiveWindow()->BitmapSize().width(), 40);
    // windowTitle() returns the text with [*], Qt's place for the modified mark, still in it.
    EXPECT_EQ(Form.ActiveView()->windowTitle(), "Plain Graph Window[*]");
}

TEST_F(WindowMakerTest, RefusesAKindAddedTwiceOrWithoutItsCoreEntry)
{
    int installs = 0;
    Form.Maker().AddViewKind(PlainView(801, &installs));
    EXPECT_THROW(Form.Maker().AddViewKind(PlainView(801)), std::logic_error);
    EXPECT_THROW(Form.Maker().AddViewKind(PlainView(899)), std::logic_error);
    EXPECT_EQ(NewItems(), QStringList{"NewPlain801"});
    // Each kind's dialogs go in when the maker is asked, not as it is added.
    EXPECT_EQ(installs, 0);
    Form.Maker().InstallDialogs();
    EXPECT_EQ(installs, 1);
    // A kind without a view makes no window.
    EXPECT_EQ(Form.Maker().NewWindow(802), nullptr);
    EXPECT_EQ(Form.WindowCount(), 0);
}

} // namespace
} // namespace curvex
