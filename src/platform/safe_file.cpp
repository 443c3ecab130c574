#include "platform/safe_file.h"

#include "platform/png_encoder.h"
#include "platform/prompt.h"

#include <QBuffer>

#include <cerrno>
#include <csignal>
#include <new>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace curvex {
namespace {


// An existing target that may not be written is not replaced either, just as
// a direct write would fail. Opening it without truncation changes nothing.
bool TargetWritable(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    ::close(fd);
    return true;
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
    while (!TargetWritable(path) || !File.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        if (!AskRetry("Error Creating File"))
            return false;
    return true;
}

bool TSafeFile::Write(const char* data, qint64 count)
{
    qint64 done = 0;
    while (done < count) {
        const qint64 written = File.write(data + done, count - done);
        if (written > 0)
            done += written;
        else if (!AskRetry("Error Writing To File"))
            return false;
    }
    return true;
}

bool TSafeFile::Commit()
{
    if (!File.isOpen())
        return false;
    while (!File.flush()) {
        if (!AskRetry("Error Closing File")) {
            Cancel();
            return false;
        }
    }
    // A failed commit has already closed and removed the temporary file, so
    // there is nothing to retry.
    if (!File.commit()) {
        ShowError("Error Closing File");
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

bool SaveImageFile(const QImage& image, const std::string& path, const char* format)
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
    TSafeFile file;
    if (!file.Create(path))
        return false;
    if (!file.Write(bytes.constData(), bytes.size())) {
        file.Cancel();
        return false;
    }
    return file.Commit();
}

} // namespace curvex
