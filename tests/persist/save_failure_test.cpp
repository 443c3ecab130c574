// Saves that cannot succeed: each must leave the previous file byte for byte,
// no temporary file beside it, and the message of the step that failed. Graph
// files and pictures take the same path. Every case runs in a child process,
// which may drop root's right to ignore permissions or mount a small file
// system of its own.

#include "persist_test_util.h"

#include "platform/prompt.h"
#include "platform/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <string>

#include <csignal>
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace curvex::testing {
namespace {

class TFirstMessagePrompt final : public TPrompt {
public:
    TMsgResult Show(TMsgKind, const std::string& text, unsigned buttons) override
    {
        if (First.empty())
            First = text;
        return CautiousAnswer(buttons);
    }
    std::string First;
};

// Root obeys file permissions without these.
bool DropOverrideCapabilities()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (auto& d : data)
        d.effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER);
    return syscall(SYS_capset, &header, data) == 0;
}

// A tmpfs of 64 KiB, its own to the child, mounted on folder.
bool MountSmallFileSystem(const std::string& folder)
{
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
}

// Fills the file system that holds folder to the last block.
void FillUp(const std::string& folder)
{
    const int fd = open((folder + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
    const std::string block(4096, 'x');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    close(fd);
}

struct TSaver {
    const char* Name;
    std::function<bool(const std::string&)> Save;
    const char* FileName;
    // The one message of every failure, in place of the step's.
    const char* Message = nullptr;
};

TSample2D LargeSample()
{
    TSample2D sample;
    for (int i = 0; i < 30; ++i)
        sample.Functions.push_back(MakeFunc2D("sin(x)*" + std::to_string(i)));
    return sample;
}

const TSaver Savers[] =
    {
        {"GraphFile", [](const std::string& path) { return LargeSample().Save(path); }, "graph.cxf"},
        {"Picture",
         [](const std::string& path) {
    QImage image(300, 300, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7, y * 13, x ^ y));
    return SaveImageFile(image, path, "BMP", "Unable to Write Bitmap File picture.bmp");
         },
         "picture.bmp", "Unable to Write Bitmap File picture.bmp"},
};

// Child exit codes.
enum : int {
    Refused = 0,
    Saved = 1,
    WrongMessage = 2,
    NotPrepared = 3,
    OldFileChanged = 4,
    LeftoverFile = 5,
    TargetReplaced = 6,
    // A container may refuse device nodes even to root.
    Unsupported = 7
};

struct TFailureCase {
    const char* Name;
    // Makes the save fail; runs in the child, except what the parent must
    // prepare (and undo) around it.
    std::function<bool(const std::string& folder, const std::string& path)> Prepare;
    std::function<void(const std::string& folder, const std::string& path)> Undo;
    const char* Message;
    bool NeedsRoot = false;
    // The child sees a file system of its own, so it checks the files there.
    bool OwnFileSystem = false;
};

const TFailureCase Failures[] =
    {
        {"FullFileSystem",
         [](const std::string& folder, const std::string& path) {
    if (!MountSmallFileSystem(folder))
        return false;
    // The previous file lives on the full file system too.
    QFile::copy(QString::fromStdString(folder + ".old"), QString::fromStdString(path));
    FillUp(folder);
    return true;
         },
         nullptr, "Error Writing To File", true, true},
        {"ReadOnlyFolder",
         [](const std::string& folder,
            const std::string&) { return DropOverrideCapabilities() && chmod(folder.c_str(), 0555) == 0; },
         [](const std::string& folder, const std::string&) { chmod(folder.c_str(), 0755); }, "Error Creating File"},
        {"ReadOnlyTarget",
         [](const std::string&,
            const std::string& path) { return DropOverrideCapabilities() && chmod(path.c_str(), 0444) == 0; },
         nullptr, "Error Creating File"},
        {"FolderAsTarget",
         [](const std::string&, const std::string& path) {
    return QFile::remove(QString::fromStdString(path)) && QDir().mkdir(QString::fromStdString(path));
         },
         nullptr, "Error Creating File"},
                   {"FileSizeLimit",
                    [](const std::string&, const std::string&) {
    const rlimit limit{8192, 8192};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
                    },
                    nullptr, "Error Writing To File"},
    // A FIFO without a reader does not open for writing; it must not be replaced either.
    {"FifoAsTarget",
     [](const std::string&, const std::string& path) {
    return QFile::remove(QString::fromStdString(path)) && mkfifo(path.c_str(), 0644) == 0;
     },
     nullptr, "Error Creating File"},
    // Links are followed: the target is a character device. Root gets one of
    // its own, as a save that wrongly replaced /dev/null would succeed.
    {"LinkToDevice",
     [](const std::string& folder, const std::string& path) {
    std::string device = "/dev/null";
    if (geteuid() == 0) {
        device = folder + ".device";
        if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            _exit(errno == EPERM ? Unsupported : NotPrepared);
    }
    return QFile::remove(QString::fromStdString(path)) && symlink(device.c_str(), path.c_str()) == 0;
     },
     [](const std::string& folder, const std::string&) {
    struct stat device {};
    if (lstat((folder + ".device").c_str(), &device) == 0) {
        EXPECT_TRUE(S_ISCHR(device.st_mode)) << "the device the link names was replaced";
    }
    unlink((folder + ".device").c_str());
    },
    "Error Creating File"},
    {"DeviceNodeAsTarget",
     [](const std::string&, const std::string& path) {
    if (!QFile::remove(QString::fromStdString(path)))
        return false;
    if (mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        _exit(errno == EPERM ? Unsupported : NotPrepared);
    return true;
     },
     nullptr, "Error Creating File", true},
    };

void PrintTo(const TSaver& saver, std::ostream* os) { *os << saver.Name; }
void PrintTo(const TFailureCase& failure, std::ostream* os) { *os << failure.Name; }

class SaveFailure : public ::testing::TestWithParam<std::tuple<TSaver, TFailureCase>> {};

// The target as it is, links not followed: a refused save leaves it the same
// file of the same type.
bool SameEntry(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_mode == b.st_mode;
}

std::string Listing(const std::string& folder)
{
    return QDir(QString::fromStdString(folder))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .join(' ')
        .toStdString();
}

TEST_P(SaveFailure, KeepsTheOldFileAndLeavesNothingBehind)
{
    const auto& [saver, failure] = GetParam();
    if (failure.NeedsRoot && geteuid() != 0)
        GTEST_SKIP() << "needs root to mount a small file system or make a device node";
    QTemporaryDir dir;
    const std::string folder = dir.filePath("target").toStdString();
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
    const std::string path = folder + "/" + saver.FileName;
    // The previous file: small, so that it fits where the new one does not.
    ASSERT_TRUE(TSample2D().Save(path));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(path), QString::fromStdString(folder + ".old")));
    const TFileBytes before = ReadAll(path);
    const std::string listing = Listing(folder);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        TFirstMessagePrompt prompt;
        SetPrompt(&prompt);
        if (!failure.Prepare(folder, path))
            _exit(NotPrepared);
        struct stat prepared {
        }, after{};
        const bool existed = lstat(path.c_str(), &prepared) == 0;
        if (saver.Save(path))
            _exit(Saved);
        if (existed && (lstat(path.c_str(), &after) != 0 || !SameEntry(prepared, after)))
            _exit(TargetReplaced);
        // The system's reason follows on a second line.
        const std::string message = saver.Message ? saver.Message : failure.Message;
        if (prompt.First != message && !prompt.First.starts_with(message + "\n"))
            _exit(WrongMessage);
        if (failure.OwnFileSystem) {
            if (ReadAll(path) != before)
                _exit(OldFileChanged);
            if (Listing(folder) != "filler " + std::string(saver.FileName))
                _exit(LeftoverFile);
        }
        _exit(Refused);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (failure.Undo)
        failure.Undo(folder, path);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == Unsupported)
        GTEST_SKIP() << "this system makes no device nodes, not even for root";
    EXPECT_EQ(WEXITSTATUS(status), Refused);
    if (QFileInfo(QString::fromStdString(path)).isFile()) {
        EXPECT_EQ(ReadAll(path), before);
    }
    EXPECT_EQ(Listing(folder), listing);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFailure,
                         ::testing::Combine(::testing::ValuesIn(Savers), ::testing::ValuesIn(Failures)),
                         [](const auto& test) {
    return std::string(std::get<0>(test.param).Name) + std::get<1>(test.param).Name;
});

// A save killed before its rename leaves its temporary; the next save of the
// same target removes it, but neither a temporary a running save still holds
// nor any other file.
TEST(SaveLeftovers, TheNextSaveRemovesWhatAKilledSaveLeftAndNothingElse)
{
    for (const TSaver& saver : Savers) {
        SCOPED_TRACE(saver.Name);
        QTemporaryDir dir;
        const QString folder = dir.path();
        const std::string path = (folder + "/" + saver.FileName).toStdString();
        const std::string tag = "." + std::string(saver.FileName) + ".curvex-save-";
        ASSERT_TRUE(TSample2D().Save(path));
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            TSafeFile file;
            if (file.Create(path) && file.Write("partial", 7))
                raise(SIGKILL);
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        const QStringList leftovers =
            QDir(folder).entryList({QString::fromStdString(tag + "*")}, QDir::Files | QDir::Hidden);
        ASSERT_EQ(leftovers.size(), 1);

        const std::string held = folder.toStdString() + "/" + tag + "Held01";
        const int heldFd = open(held.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(heldFd, 0);
        ASSERT_EQ(flock(heldFd, LOCK_EX), 0);
        const QString linked = folder + "/linked";
        WriteAll(linked.toStdString(), {1, 2, 3});
        const QStringList others = {
            QString::fromStdString(std::string(saver.FileName) + ".njyxPl"),
            QString::fromStdString(tag + "abc"),
            QString::fromStdString(tag + "abcdefg"),
            QString::fromStdString(".other" + tag.substr(tag.find(".", 1)) + "abcdef"),
            QString::fromStdString(tag + "Link01"),
            QString::fromStdString(tag + "Fold01"),
        };
        for (const QString& other : others.mid(0, 4))
            WriteAll((folder + "/" + other).toStdString(), {7});
        ASSERT_TRUE(QFile::link(linked, folder + "/" + others[4]));
        ASSERT_TRUE(QDir(folder).mkdir(others[5]));

        ASSERT_TRUE(saver.Save(path));
        EXPECT_FALSE(QFileInfo::exists(folder + "/" + leftovers[0]));
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(held)));
        for (const QString& other : others)
            EXPECT_TRUE(QFileInfo(folder + "/" + other).exists() || QFileInfo(folder + "/" + other).isSymLink())
                << other.toStdString();
        EXPECT_EQ(ReadAll(linked.toStdString()), (TFileBytes{1, 2, 3}));
        close(heldFd);
    }
}

} // namespace
} // namespace curvex::testing
