// The manual's "Commands by menu" page names every item of the real menus,
// for the frame alone and with each kind of window active.

#include "app/window_kinds.h"
#include "graph2d/func_2d_win.h"
#include "graph2d/func_polar_win.h"
#include "graph3d/func_3d_win.h"
#include "shell/main_form.h"
#include "window/graph_window_view.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace curvex {
namespace {

// An item's caption as the page writes it: without the accelerator marks.
QString ShownCaption(const QAction& item)
{
    QString text = item.text();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove('&');
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// The fixed items of menu and its submenus; the recent files and the window
// list name files and windows, not commands.
void CollectCaptions(const QMenu& menu, QStringList& captions)
{
    for (QAction* item : menu.actions()) {
        if (item->isSeparator() || item->objectName().startsWith("FL") ||
            item->objectName().startsWith("WindowListItem"))
            continue;
        if (item->menu())
            CollectCaptions(*item->menu(), captions);
        else
            captions << ShownCaption(*item);
    }
}

TEST(CommandsPage, NamesEveryMenuItemOfEveryWindowKind)
{
    QFile file(QStringLiteral(CURVEX_DOCS "/commands.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    TWindowSettings settings;
    TMainForm form(settings);
    RegisterWindowViews(form);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (const int kind : {0, Cartesian2DKind().Code, PolarKind().Code, Cartesian3DKind().Code}) {
        SCOPED_TRACE(kind);
        if (kind != 0) {
            ASSERT_NE(form.Maker().NewWindow(kind), nullptr);
            ASSERT_EQ(form.ActiveView()->Window().KindEntry().Code, kind);
        }
        QStringList captions;
        for (QAction* title : form.menuBar()->actions())
            if (title->menu() && title->isVisible()) {
                EXPECT_TRUE(page.contains("## " + ShownCaption(*title)))
                    << "no section " << ShownCaption(*title).toStdString();
                CollectCaptions(*title->menu(), captions);
            }
        EXPECT_GT(captions.size(), 30);
        for (const QString& caption : captions)
            EXPECT_TRUE(page.contains("**" + caption + "**")) << caption.toStdString() << " is not on docs/commands.md";
    }
    for (TGraphWindowView* view : form.Views())
        view->Window().SetModified(false);
}

} // namespace
} // namespace curvex
