/*
 * Checks the built-in manual on two levels: the table that maps numeric help contexts to a page
 * and a section, and THelpWindow, which shows those pages in a QTextBrowser. The table tests need
 * no window. The fixture tests call ShowTopic on a new window and read the result back from the
 * browser's source, document and scroll bars. SectionBlock links the two levels, since it finds in
 * the laid-out document the heading that a topic or a link names. The last two tests do without
 * the fixture: one goes through the installed help service, the other runs the application's event
 * loop.
 */
#include "platform/help_window.h"

#include "platform/help_topics.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace curvex {
namespace {

TEST(HelpTopics, EveryPageIsCompiledIn)
{
    // insert reports false in second for a value already in the set, so two rows with the same
    // context fail here.
    std::set<int> contexts;
    for (const THelpTopic& topic : HelpTopics()) {
        EXPECT_TRUE(contexts.insert(topic.Context).second) << topic.Context;
        // Page is a bare file name; with the prefix it becomes a resource path, so a page listed
        // in the table but left out of the resources fails.
        EXPECT_TRUE(QFile::exists(QString(HelpResourcePrefix) + topic.Page)) << topic.Page;
    }
    // The dialogs' Help buttons each reach a page of their own.
    for (const int context : {1005, 2000, 2005, 2010, 2015, 4000, 4010, 4035, 4050})
        EXPECT_STRNE(HelpTopicFor(context).Page, "index.md") << context;
}

TEST(HelpTopics, UnknownContextGivesContents)
{
    // An unknown context yields the contents row instead of an error, so callers can use the
    // result without a check.
    EXPECT_STREQ(HelpTopicFor(1234).Page, "index.md");
    EXPECT_STREQ(HelpTopicFor(1234).Section, "curvex-help");
    // IsHelpTopic tells a context of the table from one that merely fell back to the contents.
    EXPECT_FALSE(IsHelpTopic(1234));
    EXPECT_TRUE(IsHelpTopic(4045));
    EXPECT_STREQ(HelpTopicFor(HelpContents).Page, "index.md");
    EXPECT_STREQ(HelpTopicFor(4050).Page, "calculator.md");
    EXPECT_STREQ(HelpTopicFor(-1).Page, "index.md");
}

TEST(HelpTopics, HeadingAnchorsAreTheLinksTheManualUses)
{
    // Letters become lower case, outer spaces go, inner spaces turn into hyphens, and other signs
    // vanish except hyphen and underscore. In "Surfaces: New 3D Function (X,Y,Z)" the colon,
    // brackets and commas drop out, which leaves "xyz" as one word.
    const std::pair<const char*, const char*> cases[] = {
        {"The view", "the-view"},
        {"2D graph settings", "2d-graph-settings"},
        {"Surfaces: New 3D Function (X,Y,Z)", "surfaces-new-3d-function-xyz"},
        {"Files: graphs, bitmap files and the clipboard", "files-graphs-bitmap-files-and-the-clipboard"},
        // Each space stays a hyphen where a dropped sign stood between two.
        {"Rotate + to X", "rotate--to-x"},
        {"  Hot_Key-Settings ", "hot_key-settings"},
    };
    for (const auto& [heading, anchor] : cases)
        EXPECT_EQ(HeadingAnchor(heading).toStdString(), anchor) << heading;
}

// The block of the heading whose anchor is name; an invalid block without one.
QTextBlock SectionBlock(const QTextDocument& document, const QString& name)
{
    // Anchor names belong to the character format of a text fragment, not to the block, so the
    // fragments of each block are searched.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name))
                return block;
    return {};
}

// Google Test builds a new fixture for each test, so page, scroll position and link history never
// carry over from one test to the next.
class HelpWindow : public testing::Test {
protected:
    // fileName leaves out the folder and any section after the #, so the result compares directly
    // with a topic's Page.
    std::string Page() const { return Window.Browser()->source().fileName().toStdString(); }
    std::string Title() const { return Window.Browser()->document()->toPlainText().section('\n', 0, 0).toStdString(); }

    THelpWindow Window;
};

TEST_F(HelpWindow, ShowTopicShowsItsPage)
{
    const std::pair<int, const char*> cases[] = {
        {4050, "The function calculator"},
        {4010, "The status line"},
        {4000, "Bitmap size"},
        {4035, "Printing and print scale"},
        {5000, "The bitmap in its window: scrolling and centring"},
        {5010, "Labels and flood fills"},
        {5015, "Selecting a bitmap region"},
        {5020, "Files: graphs, bitmap files and the clipboard"},
        {6000, "The 2D Cartesian window"},
        {6005, "The polar window"},
        {6010, "The 3D window"},
    };
    for (const auto& [context, title] : cases) {
        // One window serves all the rows, so each call must also replace the page of the row
        // before.
        Window.ShowTopic(context);
        EXPECT_EQ(Title(), title) << context;
    }
    // Nothing here calls show, so ShowTopic itself must have opened the window.
    EXPECT_TRUE(Window.isVisible());
    EXPECT_FALSE(Window.isModal());
}

// Every context opens its page with its section's heading at the top of the
// window, or in view when the page ends before the heading could reach the top.
TEST_F(HelpWindow, EveryTopicOpensAtItsSection)
{
    for (const THelpTopic& topic : HelpTopics()) {
        SCOPED_TRACE(topic.Context);
        // Neighbouring topics may share a page. Starting from the top makes the final position the
        // work of this ShowTopic call and not a leftover.
        Window.Browser()->verticalScrollBar()->setValue(0);
        Window.ShowTopic(topic.Context);
        ASSERT_EQ(Page(), topic.Page);
        const QTextBlock heading = SectionBlock(*Window.Browser()->document(), topic.Section);
        ASSERT_TRUE(heading.isValid()) << topic.Page << " has no section " << topic.Section;
        // Qt gives ordinary paragraphs heading level 0, so an anchor that sits on body text fails.
        EXPECT_GT(heading.blockFormat().headingLevel(), 0) << topic.Section;
        const QScrollBar* scroll = Window.Browser()->verticalScrollBar();
        // cursorRect counts from the top of the visible area, so 0 is the window's upper edge
        // however far the page is scrolled.
        const int top = Window.Browser()->cursorRect(QTextCursor(heading)).top();
        EXPECT_GE(top, 0) << topic.Section;
        EXPECT_LT(top, Window.Browser()->viewport()->height()) << topic.Section;
        // At the maximum the page cannot move further and the heading may rest lower down. Only
        // with scroll room left must it lie within two pixels of the top.
        if (scroll->value() < scroll->maximum()) {
            EXPECT_LE(top, 2) << topic.Section;
        }
    }
}

// Two dialogs whose sections lie far down their pages: the polar view's
// heading comes to the top, the last section of the 3D page into view.
TEST_F(HelpWindow, ChangePolarViewAndTheThreeDHotKeysOpenAtTheirSections)
{
    QTextBrowser& browser = *Window.Browser();
    Window.ShowTopic(2015);
    EXPECT_GT(browser.verticalScrollBar()->value(), 0);
    // A point just inside the upper left corner picks the first visible block.
    EXPECT_EQ(browser.cursorForPosition(QPoint(20, 8)).block().text().toStdString(), "The view");
    Window.ShowTopic(4020);
    EXPECT_EQ(browser.verticalScrollBar()->value(), browser.verticalScrollBar()->maximum());
    EXPECT_GT(browser.verticalScrollBar()->value(), 0);
    // Two pixels above the lower edge, this picks the last visible block, which shows that the end
    // of the page is in view.
    const QTextBlock last = browser.cursorForPosition(QPoint(20, browser.viewport()->height() - 2)).block();
    EXPECT_TRUE(last.text().startsWith("See also")) << last.text().toStdString();
    const QTextBlock section = SectionBlock(*browser.document(), "hot-key-settings");
    ASSERT_TRUE(section.isValid());
    const int heading = browser.cursorRect(QTextCursor(section)).top();
    EXPECT_GE(heading, 0);
    EXPECT_LT(heading, browser.viewport()->height());
    // F1 again, after reading elsewhere on the page, goes back to the section.
    browser.verticalScrollBar()->setValue(0);
    // The page is already loaded, so the call has to scroll even though the source does not
    // change.
    Window.ShowTopic(4020);
    EXPECT_EQ(browser.verticalScrollBar()->value(), browser.verticalScrollBar()->maximum());
}

// Pictures wider than the window take its width, in proportion, as the window
// is resized; the others keep their size. No page then scrolls sideways.
TEST_F(HelpWindow, WidePicturesFitTheWindowsWidth)
{
    Window.ShowTopic(2015);
    // The widths go up and then down, so pictures must grow back after being narrowed as well as
    // shrink.
    for (const int width : {560, 1200, 420}) {
        SCOPED_TRACE(width);
        Window.resize(width, 600);
        // Lets pending resize and layout events run before anything is measured.
        QApplication::processEvents();
        const QTextBrowser& browser = *Window.Browser();
        // The document keeps its margin on both sides, so a picture has the viewport's width less
        // two margins.
        const qreal room = browser.viewport()->width() - 2 * browser.document()->documentMargin();
        int pictures = 0;
        for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (!it.fragment().charFormat().isImageFormat())
                    continue;
                ++pictures;
                const QTextImageFormat picture = it.fragment().charFormat().toImageFormat();
                // Without its query the name is that of the stored picture, which is loaded to
                // learn its unscaled size.
                const QString original = QUrl(picture.name()).adjusted(QUrl::RemoveQuery).toString();
                const QSize natural = QImage(":/help/" + original).size();
                SCOPED_TRACE(picture.name().toStdString());
                // With 500 pixels of room, a picture 900 wide would be shown at 500 and one 300
                // wide would stay at 300.
                EXPECT_DOUBLE_EQ(picture.width(), std::min<qreal>(natural.width(), room));
                EXPECT_NEAR(picture.height() / picture.width(), qreal(natural.height()) / natural.width(), 1e-9);
            }
        }
        // Without this count the loop would also pass on a page where no picture was found.
        EXPECT_EQ(pictures, 3);
        EXPECT_EQ(browser.horizontalScrollBar()->maximum(), 0);
    }
    // The window still has the last and narrowest width, 420, which is the hardest case for the
    // remaining pages.
    for (const THelpTopic& topic : HelpTopics()) {
        Window.ShowTopic(topic.Context);
        QApplication::processEvents();
        EXPECT_EQ(Window.Browser()->horizontalScrollBar()->maximum(), 0) << topic.Page;
    }
}

TEST_F(HelpWindow, CalculatorPageText)
{
    Window.ShowTopic(4050);
    EXPECT_EQ(Page(), "calculator.md");
    EXPECT_TRUE(Window.Browser()->toPlainText().contains("Function Definition:"));
}

TEST_F(HelpWindow, ContentsForZeroAndUnknownContexts)
{
    for (const int context : {HelpContents, 9999, -5}) {
        // Leaves the contents first, so that the page found afterwards must come from the second
        // call.
        Window.ShowTopic(4050);
        Window.ShowTopic(context);
        EXPECT_EQ(Page(), "index.md") << context;
        EXPECT_EQ(Title(), "Curvex Help") << context;
    }
}

TEST_F(HelpWindow, LinksBetweenPagesWork)
{
    Window.ShowTopic(HelpContents);
    // Resolves the name against the current page, as a relative link is, and leaves an entry in
    // the history for backward to return to.
    Window.Browser()->setSource(Window.Browser()->source().resolved(QUrl("expressions.md")));
    EXPECT_EQ(Title(), "The expression language");
    EXPECT_TRUE(Window.Browser()->toPlainText().contains("ARCCOTH"));
    Window.Browser()->backward();
    EXPECT_EQ(Page(), "index.md");
}

// Every link of every page leads to a page of the manual, and to a section of
// it when it names one.
TEST_F(HelpWindow, LinksLeadToPages)
{
    int links = 0;
    // Links to sections are only collected during the walk. Following one at once would replace
    // the document whose blocks are being visited.
    std::vector<std::pair<std::string, QUrl>> sections;
    for (const THelpTopic& topic : HelpTopics()) {
        Window.ShowTopic(topic.Context);
        const QUrl page = Window.Browser()->source();
        for (QTextBlock block = Window.Browser()->document()->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                if (format.isImageFormat()) {
                    const QUrl picture = page.resolved(QUrl(format.toImageFormat().name()));
                    // A colon before the URL's path gives the resource name QFile understands;
                    // path also leaves out any query on the picture's name.
                    EXPECT_TRUE(QFile::exists(":" + picture.path()))
                        << topic.Page << " shows " << picture.path().toStdString();
                }
                // An anchor that only names a place has no href and is not a link to follow.
                if (!format.isAnchor() || format.anchorHref().isEmpty())
                    continue;
                ++links;
                const QUrl target = page.resolved(QUrl(format.anchorHref()));
                EXPECT_TRUE(QFile::exists(":" + target.path()))
                    << topic.Page << " -> " << format.anchorHref().toStdString();
                if (target.hasFragment())
                    sections.emplace_back(topic.Page, target);
            }
        }
    }
    // Guards against a walk that finds nothing and so passes. Links are counted per topic, so a
    // page shared by several topics counts more than once.
    EXPECT_GT(links, 20);
    // A link to a section opens its page there.
    EXPECT_GE(sections.size(), 2u);
    for (const auto& [from, target] : sections) {
        Window.Browser()->setSource(target);
        EXPECT_TRUE(SectionBlock(*Window.Browser()->document(), target.fragment()).isValid())
            << from << " -> " << target.toString().toStdString();
    }
}

TEST(HelpWindowInstalled, ServesHelp)
{
    THelpWindow window;
    // SetHelp hands back the service it replaces. That one is put back before window is destroyed,
    // so the global never points at a dead object.
    THelp* previous = SetHelp(&window);
    Help().ShowTopic(5020);
    SetHelp(previous);
    EXPECT_EQ(window.Browser()->source().fileName(), "files.md");
    EXPECT_TRUE(window.isVisible());
}

// Exit closes the main window; a help window still open must not keep the
// program running on its own.
TEST(HelpWindowInstalled, AnOpenHelpWindowLetsTheProgramEndWithItsMainWindow)
{
    QWidget mainWindow;
    mainWindow.show();
    THelpWindow help;
    help.ShowTopic(HelpContents);
    // Fires once exec runs its loop, when both windows are open, and closes only the main one.
    QTimer::singleShot(0, &mainWindow, &QWidget::close);
    // If the open help window kept the loop alive, this would end it after five seconds with code
    // 2, so the test fails instead of hanging.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace
} // namespace curvex
