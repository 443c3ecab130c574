/*
 * Writes graph data files and reads them back, to or from a path or a memory image. The writer's
 * order is Create or CreateImage, WriteHeader, the body, Finish; WriteBlock keeps the running Sum
 * that Finish stores last. The reader points Device at its file or buffer, and Verify goes over
 * the entire content before a caller gets a field. Body reads then go through ReadBlock without
 * summing again.
 */
#include "persist/graph_file.h"

#include "persist/record_codec.h"
#include "platform/file_error.h"
#include "platform/prompt.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace curvex {
namespace {

constexpr char MagicText[] = "Mathematical Function Graph Data File";
// The text has 37 characters; the length byte that MagicImage puts in front makes 38.
static_assert(sizeof(MagicText) - 1 == GraphMagicSize - 1);

constexpr qint64 VerifyBlockSize = 1024;

TBytes MagicImage()
{
    TBytes image(GraphMagicSize);
    image[0] = static_cast<std::uint8_t>(GraphMagicSize - 1);
    std::memcpy(image.data() + 1, MagicText, GraphMagicSize - 1);
    return image;
}

// The order and widths here are the disk layout: 11 bytes for the text with its length byte, then
// three 4-byte numbers, 23 in all, as GraphVersionSize demands. The limits 0, 0 make the decoder
// refuse a nonzero Reserved.
template <class Io, class Version> void VersionFields(Io& io, Version& version)
{
    io.Str(version.VersionText, VersionTextCapacity);
    io.Int32(version.FormatNumber);
    io.Int32(version.GraphKindCode);
    io.Int32(version.Reserved, 0, 0);
}

// Retry repeats the operation; Abort (or closing the box) gives up. The
// system's reason for the failure of file goes on a second line.
bool AskRetry(const char* text, const QFileDevice& file)
{
    return Prompt().Show(TMsgKind::Error, WithSystemReason(text, file), mbAbort | mbRetry) == TMsgResult::Retry;
}

// Adds bytes modulo 65536, so 65535 plus a byte of 2 gives 1. The cast to uint8_t makes 0xFF count
// as 255 instead of -1 where char is signed.
std::uint16_t AddToSum(std::uint16_t sum, const char* data, qint64 count)
{
    for (qint64 i = 0; i < count; ++i)
        sum = static_cast<std::uint16_t>(sum + static_cast<std::uint8_t>(data[i]));
    return sum;
}

enum class TOpenResult { Opened, NotRegular, Failed };

// Opens path for reading only when it is a regular file: a FIFO or a device
// could block in open or read forever. Opening without blocking and then
// checking the open file leaves no gap for a swap in between.
// error gets the reason of a failure.
TOpenResult OpenRegularFile(QFile& file, const std::string& path, int& error)
{
    error = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return TOpenResult::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return TOpenResult::NotRegular;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // On success the QFile owns fd and closes it. Otherwise fd is closed below and error stays 0,
    // which tells Open to take the reason from the QFile.
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return TOpenResult::Opened;
    ::close(fd);
    return TOpenResult::Failed;
}

} // namespace

void ReportCorruptFile() { ShowError(CorruptFileText); }

bool StartsAsGraphFile(const std::string& path)
{
    QFile file;
    int error = 0;
    if (OpenRegularFile(file, path, error) != TOpenResult::Opened)
        return false;
    const TBytes expected = MagicImage();
    char magic[GraphMagicSize];
    return file.read(magic, GraphMagicSize) == GraphMagicSize &&
           std::memcmp(magic, expected.data(), GraphMagicSize) == 0;
}

TGraphFileWriter::~TGraphFileWriter() = default;

bool TGraphFileWriter::Create(const std::string& path)
{
    Sum = 0;
    InMemory = false;
    Good = File.Create(path);
    return Good;
}

void TGraphFileWriter::CreateImage()
{
    Sum = 0;
    InMemory = true;
    Memory.clear();
    Good = true;
}

void TGraphFileWriter::WriteBlock(const void* data, std::size_t count)
{
    if (!Good)
        return;
    const auto* bytes = static_cast<const char*>(data);
    if (InMemory) {
        Memory.append(bytes, static_cast<qsizetype>(count));
    } else if (!File.Write(bytes, static_cast<qint64>(count))) {
        // The failure sticks until the next Create or CreateImage: later blocks are skipped and
        // Finish cancels the file.
        Good = false;
        return;
    }
    Sum = AddToSum(Sum, bytes, static_cast<qint64>(count));
}

void TGraphFileWriter::WriteHeader(int kind)
{
    const TBytes magic = MagicImage();
    WriteBlock(magic.data(), magic.size());
    TGraphFileVersion version;
    version.GraphKindCode = kind;
    TBytes image;
    TRecordEncoder encoder(image);
    VersionFields(encoder, version);
    WriteBlock(image.data(), image.size());
    // Sum is passed by value before WriteBlock adds these two bytes, so the stored number covers
    // the magic and version record, while the trailer also covers the checksum bytes.
    WriteInt16(Sum);
}

void TGraphFileWriter::WriteInt16(int value)
{
    TBytes image;
    TRecordEncoder(image).Int16(value);
    WriteBlock(image.data(), image.size());
}

void TGraphFileWriter::WriteFont(const TFontSpec& font)
{
    TBytes image;
    TRecordEncoder encoder(image);
    FontFields(encoder, font);
    WriteBlock(image.data(), image.size());
}

bool TGraphFileWriter::Finish()
{
    if (!InMemory && !File.IsOpen())
        return false;
    if (Good) {
        // Low byte first: a Sum of 0x1234 is stored as 0x34, 0x12. The trailer bypasses
        // WriteBlock, so it is not counted in the sum it holds.
        const char trailer[2] = {static_cast<char>(Sum & 0xFF), static_cast<char>(Sum >> 8)};
        if (InMemory)
            Memory.append(trailer, 2);
        else
            Good = File.Write(trailer, 2);
    }
    if (InMemory)
        return Good;
    if (!Good) {
        File.Cancel();
        return false;
    }
    return File.Commit();
}

// Reads exactly count bytes or fails. A short read may have moved the position, so a retry begins
// again at start, and Sum is updated once, after the full count has arrived, so that no byte is
// counted twice.
bool TGraphFileReader::ReadWithRetry(char* data, qint64 count, bool checked)
{
    const qint64 start = Device->pos();
    while (Device->read(data, count) != count) {
        // Memory has nothing to retry.
        if (Device != &File || !AskRetry("Error Reading From File", File))
            return false;
        File.seek(start);
    }
    if (checked)
        Sum = AddToSum(Sum, data, count);
    return true;
}

bool TGraphFileReader::Open(const std::string& path, int& kind)
{
    Sum = 0;
    FileSize = 0;
    FileVersion = {};
    // Device still points at the source used last, so a reader must be closed before it opens
    // another, be it file or image.
    if (path.empty() || Device->isOpen()) {
        ShowError("Error Opening File");
        return false;
    }
    int error = 0;
    for (TOpenResult opened; (opened = OpenRegularFile(File, path, error)) != TOpenResult::Opened;) {
        if (opened == TOpenResult::NotRegular) {
            ShowError("Error Opening File");
            return false;
        }
        const std::string text = error ? std::string("Error Opening File\n") + std::strerror(error)
                                       : WithSystemReason("Error Opening File", File);
        if (Prompt().Show(TMsgKind::Error, text, mbAbort | mbRetry) != TMsgResult::Retry)
            return false;
    }
    Device = &File;
    return Verify(kind);
}

bool TGraphFileReader::OpenImage(const QByteArray& image, int& kind)
{
    Sum = 0;
    FileSize = 0;
    FileVersion = {};
    if (Device->isOpen()) {
        ShowError("Error Opening File");
        return false;
    }
    Memory.setData(image);
    Memory.open(QIODevice::ReadOnly);
    Device = &Memory;
    return Verify(kind);
}

bool TGraphFileReader::Verify(int& kind)
{
    FileSize = Device->size();
    const TBytes expected = MagicImage();
    char magic[GraphMagicSize];
    // The size test comes first: below 63 header bytes, 1 body byte and 2 trailer bytes, 66 in
    // all, nothing is read.
    const bool valid = FileSize >= MinGraphFileSize && ReadWithRetry(magic, GraphMagicSize, true) &&
                       static_cast<std::uint8_t>(magic[0]) == GraphMagicSize - 1 &&
                       std::memcmp(magic, expected.data(), GraphMagicSize) == 0;
    if (!valid) {
        ShowError(NotGraphFileText);
        Abandon();
        return false;
    }

    char version[GraphVersionSize];
    char checksum[2];
    if (!ReadWithRetry(version, GraphVersionSize, true)) {
        Abandon();
        return false;
    }
    // Taken before the stored checksum is read, since that read adds its two bytes to Sum, as the
    // writer did.
    const std::uint16_t headerSum = Sum;
    if (!ReadWithRetry(checksum, 2, true)) {
        Abandon();
        return false;
    }
    if ((static_cast<std::uint8_t>(checksum[0]) | static_cast<std::uint8_t>(checksum[1]) << 8) != headerSum) {
        ReportCorruptFile();
        Abandon();
        return false;
    }

    const auto* versionBytes = reinterpret_cast<const std::uint8_t*>(version);
    TRecordDecoder decoder(versionBytes, GraphVersionSize);
    VersionFields(decoder, FileVersion);
    // The format number is decoded apart, from offset 11, because the main decoder stops at the
    // first refused field: a bad text length would leave FileVersion.FormatNumber at its default
    // of 1 and hide a different format.
    int formatNumber = 0;
    TRecordDecoder formatOnly(versionBytes + VersionTextCapacity + 1, 4);
    formatOnly.Int32(formatNumber);
    if (formatNumber != GraphFormatNumber) {
        const int textLength = versionBytes[0];
        if (textLength >= 1 && textLength <= VersionTextCapacity)
            ShowError("File Created By Version Number " +
                      PrintableText(std::string_view(version + 1, static_cast<std::size_t>(textLength))) +
                      ", And Can Not Be Read By This Version");
        else
            ReportCorruptFile();
        Abandon();
        return false;
    }
    if (!decoder.Ok()) {
        ReportCorruptFile();
        Abandon();
        return false;
    }
    // Set once the header passes, so kind may have changed even when a later check makes Open
    // return false.
    kind = FileVersion.GraphKindCode;

    std::unique_ptr<char[]> buffer(new (std::nothrow) char[VerifyBlockSize]);
    if (!buffer) {
        ShowError("Out of Memory");
        Abandon();
        return false;
    }
    // Sums the body in blocks so that memory use does not follow the file size. A body of 2500
    // bytes takes reads of 1024, 1024 and 452; remaining is then -572 and the loop ends.
    for (qint64 remaining = FileSize - GraphHeaderSize - GraphTrailerSize; remaining > 0;
         remaining -= VerifyBlockSize) {
        if (!ReadWithRetry(buffer.get(), std::min(remaining, VerifyBlockSize), true)) {
            Abandon();
            return false;
        }
    }
    char trailer[2];
    if (!ReadWithRetry(trailer, 2, false)) {
        Abandon();
        return false;
    }
    if ((static_cast<std::uint8_t>(trailer[0]) | static_cast<std::uint8_t>(trailer[1]) << 8) != Sum ||
        !Device->seek(GraphHeaderSize)) {
        ReportCorruptFile();
        Abandon();
        return false;
    }
    return true;
}

bool TGraphFileReader::ReadBlock(void* data, std::size_t count)
{
    if (!Device->isOpen())
        return false;
    // The trailer is out of reach: in a 66-byte file at position 63, a 1-byte read ends at 64 and
    // passes, while a 2-byte read ends at 65 and is refused.
    if (Device->pos() + static_cast<qint64>(count) > FileSize - GraphTrailerSize) {
        ReportCorruptFile();
        return false;
    }
    return ReadWithRetry(static_cast<char*>(data), static_cast<qint64>(count), false);
}

bool TGraphFileReader::ReadInt16(int& value)
{
    std::uint8_t image[2];
    if (!ReadBlock(image, 2))
        return false;
    TRecordDecoder(image, 2).Int16(value);
    return true;
}

bool TGraphFileReader::ReadCount(int& value, int lo, int hi)
{
    if (!ReadInt16(value))
        return false;
    if (value < lo || value > hi) {
        ReportCorruptFile();
        return false;
    }
    return true;
}

bool TGraphFileReader::ReadFont(TFontSpec& font)
{
    std::uint8_t image[FontRecordSize];
    if (!ReadBlock(image, FontRecordSize))
        return false;
    // Decoding goes into a copy because a refused field leaves the ones before it already stored;
    // font changes only when the entire record is accepted.
    TFontSpec read = font;
    TRecordDecoder decoder(image, FontRecordSize);
    FontFields(decoder, read);
    if (!decoder.Ok()) {
        ReportCorruptFile();
        return false;
    }
    font = read;
    return true;
}

bool TGraphFileReader::Close()
{
    // A file opened for reading has nothing left to write, so closing it
    // cannot fail.
    Device->close();
    return true;
}

} // namespace curvex
