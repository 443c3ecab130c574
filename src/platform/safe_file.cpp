#include "platform/safe_file.h"

#include "platform/file_error.h"
#include "platform/png_encoder.h"
#include "platform/prompt.h"

#include <QBuffer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <new>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace curvex {
namespace {

// Retry repeats the step; Abort (or closing the box) gives up. The system's
// reason, when there is one, goes on a second line.
bool AskRetry(const std::string& text)
{
    return Prompt().Show(TMsgKind::Error, text, mbAbort | mbRetry) == TMsgResult::Retry;
}

std::string WithReason(const std::string& text, int error)
{
    return error == 0 ? text : text + "\n" + std::strerror(error);
}

// An existing target that may not be written is not replaced either, just as
// a direct write would fail; 0, or the reason it may not be. Opening it
// without truncation changes nothing. Other failures are left to the save,
// which names them itself.
int TargetRefusal(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return 0;
    }
    return errno == EACCES || errno == EPERM || errno == EROFS || errno == ETXTBSY ? errno : 0;
}

} // namespace

TSafeFile::~TSafeFile() { Cancel(); }

bool TSafeFile::Create(const std::string& path)
{
    // Past a file size limit the write then fails with EFBIG and is reported.
    std::signal(SIGXFSZ, SIG_IGN);
    if (path.empty() || File.isOpen()) {
        ShowError("Error Creating File");
        return false;
    }
    File.setFileName(QString::fromStdString(path));
    // Unbuffered, so that each write reports the bytes that reached the file.
    for (;;) {
        if (const int refusal = TargetRefusal(path)) {
            if (!AskRetry(WithReason("Error Creating File", refusal)))
                return false;
        } else if (File.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return true;
        } else if (!AskRetry(WithSystemReason("Error Creating File", File))) {
            return false;
        }
    }
}

bool TSafeFile::Write(const char* data, qint64 count)
{
    qint64 done = 0;
    while (done < count) {
        const qint64 written = File.write(data + done, count - done);
        if (written > 0)
            done += written;
        else if (!AskRetry(WithSystemReason("Error Writing To File", File)))
            return false;
    }
    return true;
}

bool TSafeFile::Commit()
{
    if (!File.isOpen())
        return false;
    while (!File.flush()) {
        if (!AskRetry(WithSystemReason("Error Closing File", File))) {
            Cancel();
            return false;
        }
    }
    // A failed commit has already closed and removed the temporary file, so
    // there is nothing to retry.
    if (!File.commit()) {
        ShowError(WithSystemReason("Error Closing File", File));
        return false;
    }
    return true;
}

void TSafeFile::Cancel()
{
    if (!File.isOpen())
        return;
    File.cancelWriting();
    File.commit();
}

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
    if (const int refusal = TargetRefusal(path)) {
        ShowError(WithReason(failure, refusal));
        return false;
    }
    QSaveFile file(QString::fromLocal8Bit(path.c_str()));
    // Unbuffered, so that a failed write reports the reason itself.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; ok && done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        ok = written > 0;
        done += written;
    }
    ok = ok && file.flush();
    // The reason is read before cancelling, which sets one of its own.
    if (!ok) {
        ShowError(WithSystemReason(failure, file));
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        ShowError(WithSystemReason(failure, file));
        return false;
    }
    return true;
}

} // namespace curvex
