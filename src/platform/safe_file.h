#pragma once

// Files written whole or not at all, for graph files and pictures alike.

#include <QImage>

#include <string>

namespace curvex {

// The temporary file of one save: ".NAME.curvex-save-XXXXXX" beside the
// target NAME (links followed), locked for as long as the save holds it, so
// that a later save of NAME removes what a killed one left and nothing else.
// Each step returns the reason of its failure, or an empty text.
class TSaveTemp {
public:
    TSaveTemp() = default;
    TSaveTemp(const TSaveTemp&) = delete;
    TSaveTemp& operator=(const TSaveTemp&) = delete;
    ~TSaveTemp() { Cancel(); }

    std::string Open(const std::string& path);
    // Writes data from done on and counts what is written in done.
    std::string Write(const char* data, qint64 count, qint64& done);
    // Syncs, then renames the temporary over the target.
    std::string Commit();
    void Cancel();
    bool IsOpen() const { return Fd >= 0; }

private:
    int Fd = -1;
    std::string Target;
    std::string Temporary;
};

// Empty when path may be saved to, else the reason it may not: a target that
// exists and is not a regular file (after following links), one that may not
// be written, a folder that is missing or not a folder.
std::string SaveTargetRefusal(const std::string& path);

// The bytes go to a temporary file beside the target, every write's count and
// the sync are checked, and only Commit replaces the target; any failure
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
    bool IsOpen() const { return File.IsOpen(); }

private:
    TSaveTemp File;
};

// Encodes image in format ("BMP" or "PNG") and writes it whole or not at all,
// beside the target first as TSafeFile does; false after failure (such as
// "Unable to Write Bitmap File a.bmp") with the system's reason below it.
bool SaveImageFile(const QImage& image, const std::string& path, const char* format, const std::string& failure);

// Writes bytes already encoded (an SVG or PDF picture) as SaveImageFile does.
bool SaveEncodedFile(const QByteArray& bytes, const std::string& path, const std::string& failure);

} // namespace curvex
