#pragma once

// Files written whole or not at all, for graph files and pictures alike.

#include <QImage>
#include <QSaveFile>

#include <string>

namespace curvex {

// The bytes go to a temporary file beside the target, every write's count and
// the flush are checked, and only Commit replaces the target; any failure
// removes the temporary file. I/O errors offer Abort/Retry through Prompt(),
// with the system's reason below the message.
// A write beyond the process's file size limit fails instead of killing it.
class TSafeFile {
public:
    TSafeFile() = default;
    TSafeFile(const TSafeFile&) = delete;
    TSafeFile& operator=(const TSafeFile&) = delete;
    ~TSafeFile();

    // False after "Error Creating File".
    bool Create(const std::string& path);
    // All count bytes, or false after "Error Writing To File".
    bool Write(const char* data, qint64 count);
    // Flushes and replaces the target; false after "Error Closing File".
    bool Commit();
    // Drops what was written; the target stays as it was.
    void Cancel();
    bool IsOpen() const { return File.isOpen(); }

private:
    QSaveFile File;
};

// Encodes image in format ("BMP" or "PNG") and writes it whole or not at all,
// beside the target first as TSafeFile does; false after failure (such as
// "Unable to Write Bitmap File a.bmp") with the system's reason below it.
bool SaveImageFile(const QImage& image, const std::string& path, const char* format, const std::string& failure);

// Writes bytes already encoded (an SVG or PDF picture) as SaveImageFile does.
bool SaveEncodedFile(const QByteArray& bytes, const std::string& path, const std::string& failure);

} // namespace curvex
