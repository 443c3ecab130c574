/*
 * Checks the manual built into the program's resources and the window that shows it. The topic
 * table is tested on its own first: its contexts, its pages and its fallback. The window tests
 * then call ShowTopic and read the result back from the browser, as the file name of its source
 * and the first line of its text. The last two tests build their own window, one to go through the
 * installed help service and one to run the event loop.
 */
#include "platform/help_window.h"

#include "platform/help_topics.h"

#include <QApplication>
#include <QFile>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <set>

namespace curvex {
namespace {

TEST(HelpTopics, EveryPageIsCompiledIn)
{
    // insert reports false in second when the context is already in the set, so two topics sharing
    // a number fail here.
    std::set<int> contexts;
    for (const THelpTopic& topic : HelpTopics()) {
        EXPECT_TRUE(contexts.insert(topic.Context).second) << topic.Context;
        EXPECT_TRUE(QFile::exists(QString(HelpResourcePrefix) + topic.Page)) << topic.Page;
    }
    // The dialogs' Help buttons each reach a page of their own.
    for (const int context : {1005, 2000, 2005, 2010, 2015, 4000, 4010, 4035, 4050})
        EXPECT_NE(HelpTopicPage(context), "index.md") << context;
}

TEST(HelpTopics, UnknownContextGivesContents)
{
    EXPECT_EQ(HelpTopicPage(HelpContents), "index.md");
    EXPECT_EQ(HelpTopicPage(4050), "calculator.md");
    EXPECT_EQ(HelpTopicPage(1234), "index.md");
    EXPECT_EQ(HelpTopicPage(-1), "index.md");
}

class HelpWindow : public testing::Test {
protected:
    std::string Page() const { return Window.Browser()->source().fileName().toStdString(); }
    // The text is taken after the browser has rendered the page, so the first line is the heading
    // without its markup.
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
        Window.ShowTopic(context);
        EXPECT_EQ(Title(), title) << context;
    }
    // Nothing here calls show(), so ShowTopic itself must make the window visible, and non-modal
    // so that other windows stay usable.
    EXPECT_TRUE(Window.isVisible());
    EXPECT_FALSE(Window.isModal());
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
        // Moving to the calculator page first means index.md can only come from the second call,
        // not from a page left over.
        Window.ShowTopic(4050);
        Window.ShowTopic(context);
        EXPECT_EQ(Page(), "index.md") << context;
        EXPECT_EQ(Title(), "Curvex Help") << context;
    }
}

TEST_F(HelpWindow, LinksBetweenPagesWork)
{
    Window.ShowTopic(HelpContents);
    // Resolving against the current source turns the relative name into a full address, the way a
    // link on the page is followed.
    Window.Browser()->setSource(Window.Browser()->source().resolved(QUrl("expressions.md")));
    EXPECT_EQ(Title(), "The expression language");
    EXPECT_TRUE(Window.Browser()->toPlainText().contains("ARCCOTH"));
    Window.Browser()->backward();
    EXPECT_EQ(Page(), "index.md");
}

// Every link of every page leads to a page of the manual.
TEST_F(HelpWindow, LinksLeadToPages)
{
    // Counted so that the test cannot pass by finding no links at all.
    int links = 0;
    for (const THelpTopic& topic : HelpTopics()) {
        Window.ShowTopic(topic.Context);
        const QUrl page = Window.Browser()->source();
        for (QTextBlock block = Window.Browser()->document()->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                if (format.isImageFormat()) {
                    const QUrl picture = page.resolved(QUrl(format.toImageFormat().name()));
                    EXPECT_TRUE(QFile::exists(":" + picture.path()))
                        << topic.Page << " shows " << picture.path().toStdString();
                }
                // Not an else branch: a picture can also be a link, and then both targets are
                // checked.
                if (!format.isAnchor())
                    continue;
                ++links;
                const QUrl target = page.resolved(QUrl(format.anchorHref()));
                // QFile opens resources by a path starting with a colon. The path leaves out any
                // "#section" part, so such a link is checked for its page alone.
                EXPECT_TRUE(QFile::exists(":" + target.path()))
                    << topic.Page << " -> " << format.anchorHref().toStdString();
            }
        }
    }
    EXPECT_GT(links, 20);
}

TEST(HelpWindowInstalled, ServesHelp)
{
    THelpWindow window;
    // The window is local, so the previous service is put back before the window is destroyed.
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
    QTimer::singleShot(0, &mainWindow, &QWidget::close);
    // If the open help window keeps the loop running, this ends it after five seconds with code 2,
    // and the test fails instead of hanging.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace
} // namespace curvex
