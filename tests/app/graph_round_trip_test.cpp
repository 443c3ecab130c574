// Every graph file shipped with the program or the tests is read and written
// back byte for byte, through the one way both programs open files.

#include "app/window_kinds.h"
#include "scripted_prompt.h"
#include "window/func_win_ancestor.h"
#include "window/window_kind.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace curvex {
namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList ShippedGraphs()
{
    const QDir root = QFileInfo(QStringLiteral(__FILE__)).dir().filePath("../..");
    QStringList files;
    for (const char* folder : {"examples", "tests/fixtures"}) {
        QDirIterator it(root.filePath(folder), {"*.cxf"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    return files;
}

TEST(GraphRoundTrip, ShippedFilesAreWrittenBackUnchanged)
{
    RegisterWindowKinds();
    testing::TScriptedPrompt prompt;
    QTemporaryDir dir;
    const QStringList files = ShippedGraphs();
    ASSERT_GE(files.size(), 3);
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        const auto window = OpenGraph(path.toStdString());
        ASSERT_NE(window, nullptr);
        const QString copy = dir.filePath("copy.cxf");
        ASSERT_TRUE(window->SaveGraphToFile(copy.toStdString()));
        EXPECT_EQ(Bytes(copy), Bytes(path));
    }
}

} // namespace
} // namespace curvex
