#pragma once

// The graph data file container: a header (magic text, version record, header
// checksum), the kind-dependent body, and a trailer checksum of every byte
// before it. All I/O errors are offered Abort/Retry through Prompt().

#include "platform/font.h"
#include "platform/safe_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <string>

namespace curvex {

inline constexpr int GraphMagicSize = 38;
inline constexpr int GraphVersionSize = 23;
inline constexpr int GraphHeaderSize = GraphMagicSize + GraphVersionSize + 2;
inline constexpr int GraphTrailerSize = 2;
inline constexpr int MinGraphFileSize = GraphHeaderSize + 1 + GraphTrailerSize;
inline constexpr int GraphFormatNumber = 1;
inline constexpr int VersionTextCapacity = 10;

inline constexpr const char* CorruptFileText = "Error In File; File Data Is Corrupted";
inline constexpr const char* NotGraphFileText = "File is not a Curvex data file, and can not be opened.";

// Shows CorruptFileText.
void ReportCorruptFile();

// True when path is a regular file that begins with the graph file's magic
// text; reads only that and shows no message.
bool StartsAsGraphFile(const std::string& path);

struct TGraphFileVersion {
    std::string VersionText = "1.0";
    int FormatNumber = GraphFormatNumber;
    int GraphKindCode = 0; // the window kind's code, not interpreted here
    int Reserved = 0;
};

// Writes one file through TSafeFile: the target is only replaced when Finish
// succeeds. Or the same bytes into memory (CreateImage), which cannot fail
// but for memory.
class TGraphFileWriter {
public:
    TGraphFileWriter() = default;
    TGraphFileWriter(const TGraphFileWriter&) = delete;
    TGraphFileWriter& operator=(const TGraphFileWriter&) = delete;
    ~TGraphFileWriter();

    // Checksum := 0, write state good; false after its message.
    bool Create(const std::string& path);
    // Checksum := 0; the file goes to Image() instead of a path.
    void CreateImage();
    // Magic, version record with kind, then the header checksum.
    void WriteHeader(int kind);
    // Nothing once a write has failed; otherwise written with retry and
    // added to the checksum.
    void WriteBlock(const void* data, std::size_t count);
    // The low 16 bits of value.
    void WriteInt16(int value);
    void WriteFont(const TFontSpec& font);
    // Trailer, flush and replacement of the target; true only when all of
    // it and every earlier write succeeded.
    bool Finish();
    // The whole file written by CreateImage and Finish.
    const QByteArray& Image() const { return Memory; }

private:
    TSafeFile File;
    QByteArray Memory;
    bool InMemory = false;
    std::uint16_t Sum = 0;
    bool Good = false;
};

// Reads one file: Open verifies it whole, then the body is read field by
// field. Every method returning false has already shown its message.
class TGraphFileReader {
public:
    TGraphFileReader() = default;
    TGraphFileReader(const TGraphFileReader&) = delete;
    TGraphFileReader& operator=(const TGraphFileReader&) = delete;

    // Checks size, magic, header checksum, format number and trailer
    // checksum, and leaves the file positioned at the body. kind is not
    // range-checked here. On failure the file is closed.
    bool Open(const std::string& path, int& kind);
    // The same checks and position for a whole file held in memory.
    bool OpenImage(const QByteArray& image, int& kind);
    // A body read without checksum; reading into the trailer or beyond is
    // refused as corrupt data.
    bool ReadBlock(void* data, std::size_t count);
    // Sign-extended.
    bool ReadInt16(int& value);
    // Refused as corrupt when the count is outside lo..hi.
    bool ReadCount(int& value, int lo, int hi);
    bool ReadFont(TFontSpec& font);
    bool Close();

    const TGraphFileVersion& Version() const { return FileVersion; }

private:
    // The checks of Open on the device just opened.
    bool Verify(int& kind);
    bool ReadWithRetry(char* data, qint64 count, bool checked);
    void Abandon() { Device->close(); }

    QFile File;
    QBuffer Memory;
    QIODevice* Device = &File;
    std::uint16_t Sum = 0;
    qint64 FileSize = 0;
    TGraphFileVersion FileVersion;
};

} // namespace curvex
