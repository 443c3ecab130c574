#include "platform/safe_file.h"

#include "platform/png_encoder.h"
#include "platform/prompt.h"

#include <QBuffer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <new>
#include <string_view>

#include <cctype>
#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace curvex {
namespace {

constexpr const char* SaveTag = ".curvex-save-";
constexpr std::size_t TagRandomSize = 6;

// Retry repeats the step; Abort (or closing the box) gives up. The system's
// reason, when there is one, goes on a second line.
bool AskRetry(const std::string& text)
{
    return Prompt().Show(TMsgKind::Error, text, mbAbort | mbRetry) == TMsgResult::Retry;
}

std::string WithReason(const std::string& text, const std::string& reason)
{
    return reason.empty() ? text : text + "\n" + reason;
}

std::string Reason(int error) { return std::strerror(error); }

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The target of path, links followed, in target; empty, or the reason it may
// not be replaced. An existing target is opened for writing without
// truncation, which changes nothing, to learn whether a direct write would
// be refused; only regular files are opened, so a FIFO or device is never
// touched.
std::string ResolveTarget(const std::string& path, std::string& target)
{
    if (path.empty())
        return Reason(ENOENT);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int error = errno;
        // A link to nothing would be replaced by the file, not followed.
        if (error != ENOENT || ::lstat(path.c_str(), &info) == 0)
            return Reason(error);
        target = path;
        return {};
    }
    if (S_ISDIR(info.st_mode))
        return Reason(EISDIR);
    if (!S_ISREG(info.st_mode))
        return "Not a regular file";
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Reason(errno);
    ::close(fd);
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return Reason(errno);
    target = resolved;
    std::free(resolved);
    return {};
}

bool IsTemporaryOf(const std::string& entry, const std::string& prefix)
{
    if (entry.size() != prefix.size() + TagRandomSize || entry.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t k = prefix.size(); k < entry.size(); ++k)
        if (!std::isalnum(static_cast<unsigned char>(entry[k])))
            return false;
    return true;
}

// Removes the temporaries of target's earlier saves that no save holds: a
// kill left them. Only regular files of this user named as a save names them
// are looked at, and one is removed only while locked here and still the
// file of that name.
void RemoveLeftovers(const std::string& target)
{
    DIR* folder = ::opendir(FolderOf(target).c_str());
    if (!folder)
        return;
    const int dirFd = ::dirfd(folder);
    const std::string prefix = "." + NameOf(target) + SaveTag;
    while (const dirent* entry = ::readdir(folder)) {
        if (!IsTemporaryOf(entry->d_name, prefix))
            continue;
        struct stat named {};
        if (::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
            named.st_uid != ::geteuid())
            continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
            ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && opened.st_dev == named.st_dev &&
            opened.st_ino == named.st_ino)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(folder);
}

// The permissions a new file gets.
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::string SaveTargetRefusal(const std::string& path)
{
    std::string target;
    if (std::string reason = ResolveTarget(path, target); !reason.empty())
        return reason;
    struct stat folder {};
    if (::stat(FolderOf(target).c_str(), &folder) != 0)
        return Reason(errno);
    if (!S_ISDIR(folder.st_mode))
        return Reason(ENOTDIR);
    if (::access(FolderOf(target).c_str(), W_OK | X_OK) != 0)
        return Reason(errno);
    return {};
}

std::string TSaveTemp::Open(const std::string& path)
{
    Cancel();
    if (std::string reason = ResolveTarget(path, Target); !reason.empty())
        return reason;
    RemoveLeftovers(Target);
    struct stat existing {};
    const mode_t mode = ::stat(Target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : NewFileMode();
    // A leftover sweep of another save may take a new temporary before it is
    // locked; then it is gone, and another is made.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = FolderOf(Target) + "/." + NameOf(Target) + SaveTag + std::string(TagRandomSize, 'X');
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            return Reason(errno);
        struct stat opened {
        }, named{};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 &&
            opened.st_ino == named.st_ino && opened.st_dev == named.st_dev) {
            Fd = fd;
            Temporary = name;
            ::fchmod(Fd, mode);
            return {};
        }
        ::close(fd);
    }
    return Reason(EAGAIN);
}

std::string TSaveTemp::Write(const char* data, qint64 count, qint64& done)
{
    while (done < count) {
        const ssize_t written = ::write(Fd, data + done, static_cast<std::size_t>(count - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return Reason(written < 0 ? errno : ENOSPC);
        done += written;
    }
    return {};
}

std::string TSaveTemp::Commit()
{
    std::string target;
    std::string reason;
    if (::fdatasync(Fd) != 0)
        reason = Reason(errno);
    // The target may have been swapped for a FIFO or device meanwhile.
    else if (reason = ResolveTarget(Target, target); reason.empty() && ::rename(Temporary.c_str(), Target.c_str()) != 0)
        reason = Reason(errno);
    if (!reason.empty()) {
        Cancel();
        return reason;
    }
    ::close(Fd);
    Fd = -1;
    return {};
}

void TSaveTemp::Cancel()
{
    if (Fd < 0)
        return;
    ::unlink(Temporary.c_str());
    ::close(Fd);
    Fd = -1;
}

TSafeFile::~TSafeFile() { Cancel(); }

bool TSafeFile::Create(const std::string& path)
{
    // Past a file size limit the write then fails with EFBIG and is reported.
    std::signal(SIGXFSZ, SIG_IGN);
    if (path.empty() || File.IsOpen()) {
        ShowError("Error Creating File");
        return false;
    }
    for (;;) {
        const std::string reason = File.Open(path);
        if (reason.empty())
            return true;
        if (!AskRetry(WithReason("Error Creating File", reason)))
            return false;
    }
}

bool TSafeFile::Write(const char* data, qint64 count)
{
    for (qint64 done = 0;;) {
        const std::string reason = File.Write(data, count, done);
        if (reason.empty())
            return true;
        if (!AskRetry(WithReason("Error Writing To File", reason)))
            return false;
    }
}

bool TSafeFile::Commit()
{
    if (!File.IsOpen())
        return false;
    // A failed commit has already removed the temporary file, so there is
    // nothing to retry.
    if (const std::string reason = File.Commit(); !reason.empty()) {
        ShowError(WithReason("Error Closing File", reason));
        return false;
    }
    return true;
}

void TSafeFile::Cancel() { File.Cancel(); }

bool SaveImageFile(const QImage& image, const std::string& path, const char* format, const std::string& failure)
{
    QByteArray bytes;
    try {
        if (std::string_view(format) == "PNG") {
            if (!EncodePng(image, bytes))
                throw std::bad_alloc();
        } else {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (!image.save(&buffer, format))
                throw std::bad_alloc();
        }
    } catch (const std::bad_alloc&) {
        ShowError("Out of Memory");
        return false;
    }
    return SaveEncodedFile(bytes, path, failure);
}

bool SaveEncodedFile(const QByteArray& bytes, const std::string& path, const std::string& failure)
{
    std::signal(SIGXFSZ, SIG_IGN);
    TSaveTemp file;
    qint64 done = 0;
    std::string reason = file.Open(path);
    if (reason.empty())
        reason = file.Write(bytes.constData(), bytes.size(), done);
    if (reason.empty())
        reason = file.Commit();
    if (!reason.empty()) {
        ShowError(WithReason(failure, reason));
        return false;
    }
    return true;
}

} // namespace curvex
