// The file choosers list any folder without opening what is in it: reading
// some special files (/proc/kmsg, a FIFO) blocks for good, so a chooser that
// reads files to tell their type would hang the whole program.

#include "platform/qt_choosers.h"

#include "ui_driver.h"

#include <QAbstractButton>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace curvex {
namespace {

// Ends the test program with a message when a step has not returned by the
// deadline: a GUI thread blocked in a read never comes back by itself.
class TWatchdog {
public:
    TWatchdog(std::string what, std::chrono::seconds deadline) : What(std::move(what))
    {
        Thread = std::thread([this, deadline] {
            std::unique_lock lock(Mutex);
            if (!Done.wait_for(lock, deadline, [this] { return Finished; })) {
                std::fprintf(stderr, "%s is still blocked after %lld s: the GUI thread hangs\n", What.c_str(),
                             static_cast<long long>(deadline.count()));
                std::abort();
            }
        });
    }
    ~TWatchdog()
    {
        {
            std::lock_guard lock(Mutex);
            Finished = true;
        }
        Done.notify_one();
        Thread.join();
    }
    TWatchdog(const TWatchdog&) = delete;
    TWatchdog& operator=(const TWatchdog&) = delete;

private:
    std::string What;
    std::mutex Mutex;
    std::condition_variable Done;
    bool Finished = false;
    std::thread Thread;
};

// The names of the entries of a folder that anyone opened while it watched.
class TOpenWatch {
public:
    explicit TOpenWatch(const QString& folder) : Fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(Fd, 0);
        EXPECT_GE(inotify_add_watch(Fd, QFile::encodeName(folder).constData(), IN_OPEN), 0);
    }
    ~TOpenWatch() { close(Fd); }
    TOpenWatch(const TOpenWatch&) = delete;
    TOpenWatch& operator=(const TOpenWatch&) = delete;

    std::set<std::string> Opened() const
    {
        std::set<std::string> names;
        alignas(inotify_event) char buffer[4096];
        ssize_t count;
        while ((count = read(Fd, buffer, sizeof buffer)) > 0)
            for (ssize_t at = 0; at < count;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0) // the folder itself has no name
                    names.insert(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        return names;
    }

private:
    int Fd;
};

// A folder of the kinds of entries that must not be read: a text file whose
// name tells nothing of its type, a FIFO without a writer, a socket and a
// link to the FIFO.
class TSpecialFolder {
public:
    TSpecialFolder()
    {
        QFile notes(Path("notes"));
        EXPECT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("plain text without an extension\n");
        notes.close();
        EXPECT_EQ(mkfifo(Name("pipe").constData(), 0600), 0);
        EXPECT_EQ(symlink("pipe", Name("pipe-link").constData()), 0);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray socketName = Name("socket");
        EXPECT_LT(static_cast<std::size_t>(socketName.size()), sizeof address.sun_path);
        std::copy_n(socketName.begin(), std::min<std::size_t>(socketName.size(), sizeof address.sun_path - 1),
                    address.sun_path);
        EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        close(fd);
    }
    QString Folder() const { return Dir.path(); }
    QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }

private:
    QByteArray Name(const char* name) const { return QFile::encodeName(Path(name)); }
    QTemporaryDir Dir;
};

// Types folder/ into a chooser's name field one folder at a time, as a person
// would: a completer lists a folder only once it has listed its parent. Waits
// until the model behind the field has listed folder, then asks for everything
// a view shows of each entry.
void TypeFolder(QLineEdit* edit, QFileSystemModel* model, const QString& folder)
{
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(model, nullptr);
    std::set<QString> listed;
    const QMetaObject::Connection connection = QObject::connect(
        model, &QFileSystemModel::directoryLoaded, [&](const QString& path) { listed.insert(QDir::cleanPath(path)); });
    edit->setFocus();
    edit->clear();
    QString typed;
    for (const QString& name : QDir::cleanPath(folder).split(QLatin1Char('/'))) {
        typed += name + QLatin1Char('/');
        QTest::keyClicks(edit, name + QLatin1Char('/'));
        const QString level = QDir::cleanPath(typed);
        const bool last = level == QDir::cleanPath(folder);
        const auto done = [&] {
            return listed.count(level) > 0 || (!last && model->rowCount(model->index(level)) > 0);
        };
        for (int waited = 0; !done() && waited < 3000; ++waited)
            QTest::qWait(10);
        EXPECT_TRUE(done()) << level.toStdString() << " was never listed";
    }
    QObject::disconnect(connection);
    const QModelIndex parent = model->index(folder);
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column)
            model->index(row, column, parent).data();
        model->index(row, 0, parent).data(Qt::DecorationRole);
    }
}

QFileSystemModel* ModelOf(QFileDialog* dialog) { return dialog->findChild<QFileSystemModel*>(); }

// Types into a chooser's name field, with the model that lists folders for it.
using TTypeStep = std::function<void(QLineEdit*, QFileSystemModel*)>;

// Runs type inside the next file dialog, then cancels it.
void TypeInFileDialog(const TTypeStep& type)
{
    testing::OnModal<QFileDialog>([type](QFileDialog* dialog) {
        type(testing::Child<QLineEdit>(dialog, "fileNameEdit"), ModelOf(dialog));
        dialog->reject();
    });
}

bool RunOpen(TQtChoosers& choosers, const TTypeStep& type)
{
    TypeInFileDialog(type);
    std::string path;
    return choosers.ChooseOpenFile({"Open A Curvex File", "Curvex graphs (*.cxf)|*.cxf|All files (*)|*", "cxf", {}},
                                   path);
}

bool RunSave(TQtChoosers& choosers, const TTypeStep& type)
{
    TypeInFileDialog(type);
    std::string path;
    return choosers.ChooseSaveFile({"Save File As", "Curvex graphs (*.cxf)", "cxf", {}}, path);
}

// The print dialog's output file field completes names from a model of its own.
bool RunPrintToFile(TQtChoosers& choosers, const TTypeStep& type)
{
    testing::OnModal<QPrintDialog>([type](QPrintDialog* dialog) {
        auto* edit = testing::Child<QLineEdit>(dialog, "filename");
        QCompleter* completer = edit ? edit->completer() : nullptr;
        type(edit, completer ? qobject_cast<QFileSystemModel*>(completer->model()) : nullptr);
        dialog->reject();
    });
    TPrintRequest request;
    return choosers.ChoosePrint(request);
}

// Its browse button opens a file dialog that Qt makes itself.
bool RunPrintBrowse(TQtChoosers& choosers, const TTypeStep& type)
{
    testing::OnModal<QPrintDialog>([type](QPrintDialog* dialog) {
        TypeInFileDialog(type);
        if (auto* browse = testing::Child<QAbstractButton>(dialog, "fileBrowser"))
            browse->click();
        dialog->reject();
    });
    TPrintRequest request;
    return choosers.ChoosePrint(request);
}

// Each place where the program lets a file name be typed; Run types inside
// the chooser, which is then cancelled.
struct TChooserCase {
    const char* Name;
    bool (*Run)(TQtChoosers&, const TTypeStep&);
};

const TChooserCase ChooserCases[] = {
    {"Open", RunOpen},
    {"Save", RunSave}, // also the bitmap export's chooser
    {"PrintToFile", RunPrintToFile},
    {"PrintBrowse", RunPrintBrowse},
};

class FileChooser : public ::testing::TestWithParam<TChooserCase> {};

TEST_P(FileChooser, ListsSpecialFoldersWithoutOpeningTheirFiles)
{
    QTemporaryDir printDir;
    TQtChoosers choosers;
    choosers.Printer().setOutputFileName(printDir.filePath("out.pdf"));
    TSpecialFolder special;
    {
        const TOpenWatch watch(special.Folder());
        const TWatchdog watchdog(std::string(GetParam().Name) + " listing a folder with a FIFO",
                                 std::chrono::seconds(120));
        EXPECT_FALSE(GetParam().Run(choosers, [&](QLineEdit* edit, QFileSystemModel* model) {
            TypeFolder(edit, model, special.Folder());
        })) << "cancelled";
        EXPECT_EQ(watch.Opened(), std::set<std::string>{});
    }
    for (const char* folder : {"/dev", "/sys", "/proc"}) {
        if (!QDir(QString::fromLatin1(folder)).exists())
            continue;
        const TWatchdog watchdog(std::string(GetParam().Name) + " listing " + folder, std::chrono::seconds(120));
        EXPECT_FALSE(GetParam().Run(choosers, [&](QLineEdit* edit, QFileSystemModel* model) {
            TypeFolder(edit, model, QString::fromLatin1(folder));
        })) << folder;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FileChooser, ::testing::ValuesIn(ChooserCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace curvex
