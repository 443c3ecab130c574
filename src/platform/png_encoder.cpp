#include "platform/png_encoder.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace curvex {
namespace {

constexpr int MaxPaletteColors = 256;

// Colour to palette index, for at most 256 colours.
class TPaletteIndex {
public:
    // The colour's index, adding it when it is new; -1 once a 257th appears.
    int IndexOf(QRgb color)
    {
        if (color == LastColor && LastIndex >= 0)
            return LastIndex;
        std::uint32_t slot = (color * 2654435761u) >> (32 - SlotBits);
        while (Used[slot]) {
            if (Keys[slot] == color)
                return Remember(color, Values[slot]);
            slot = (slot + 1) & (Slots - 1);
        }
        if (Colors.size() == MaxPaletteColors)
            return -1;
        Used[slot] = true;
        Keys[slot] = color;
        Values[slot] = static_cast<std::uint8_t>(Colors.size());
        Colors.push_back(color);
        return Remember(color, Values[slot]);
    }

    std::vector<QRgb> Colors;

private:
    int Remember(QRgb color, int index)
    {
        LastColor = color;
        LastIndex = index;
        return index;
    }

    static constexpr int SlotBits = 10;
    static constexpr std::uint32_t Slots = 1u << SlotBits;
    QRgb Keys[Slots] = {};
    std::uint8_t Values[Slots] = {};
    bool Used[Slots] = {};
    QRgb LastColor = 0;
    int LastIndex = -1;
};

void PutU32(std::uint8_t* p, std::uint32_t v)
{
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
}

void AppendChunk(QByteArray& out, const char type[4], const std::uint8_t* data, std::size_t size)
{
    std::uint8_t head[8];
    PutU32(head, static_cast<std::uint32_t>(size));
    std::memcpy(head + 4, type, 4);
    out.append(reinterpret_cast<const char*>(head), 8);
    if (size > 0)
        out.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    uLong crc = crc32(0L, head + 4, 4);
    if (size > 0)
        crc = crc32_z(crc, data, size);
    std::uint8_t tail[4];
    PutU32(tail, static_cast<std::uint32_t>(crc));
    out.append(reinterpret_cast<const char*>(tail), 4);
}

// The rows as palette indices, each after its filter byte (0, none); false
// when the image has more than 256 colours.
bool PaletteRows(const QImage& image, bool opaque, TPaletteIndex& palette, std::vector<std::uint8_t>& rows)
{
    const int width = image.width();
    rows.resize(static_cast<std::size_t>(image.height()) * (width + 1));
    std::uint8_t* out = rows.data();
    const QRgb forceOpaque = opaque ? 0xFF000000u : 0u;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        *out++ = 0;
        for (int x = 0; x < width;) {
            const QRgb color = line[x] | forceOpaque;
            const int index = palette.IndexOf(color);
            if (index < 0)
                return false;
            // Runs of one colour are most of such a picture.
            do {
                *out++ = static_cast<std::uint8_t>(index);
                ++x;
            } while (x < width && (line[x] | forceOpaque) == color);
        }
    }
    return true;
}

// The rows as RGB or RGBA samples, each after its filter byte (0, none).
void TrueColorRows(const QImage& image, bool opaque, std::vector<std::uint8_t>& rows)
{
    const int width = image.width();
    const int channels = opaque ? 3 : 4;
    rows.resize(static_cast<std::size_t>(image.height()) * (static_cast<std::size_t>(width) * channels + 1));
    std::uint8_t* out = rows.data();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        *out++ = 0;
        for (int x = 0; x < width; ++x) {
            *out++ = static_cast<std::uint8_t>(qRed(line[x]));
            *out++ = static_cast<std::uint8_t>(qGreen(line[x]));
            *out++ = static_cast<std::uint8_t>(qBlue(line[x]));
            if (!opaque)
                *out++ = static_cast<std::uint8_t>(qAlpha(line[x]));
        }
    }
}

// Gives each row of rowBytes samples (after its filter byte) the filter of
// the two, none or up, that leaves it fewer non-zero bytes: rows that repeat
// the one above, as much of a picture of lines and fills does, become zeros.
void ChooseFilters(std::vector<std::uint8_t>& rows, std::size_t rowBytes)
{
    std::vector<std::uint8_t> above(rowBytes, 0), current(rowBytes);
    for (std::size_t at = 0; at + rowBytes + 1 <= rows.size(); at += rowBytes + 1) {
        std::uint8_t* row = rows.data() + at + 1;
        std::copy(row, row + rowBytes, current.begin());
        std::size_t plain = 0, up = 0;
        for (std::size_t i = 0; i < rowBytes; ++i) {
            plain += current[i] != 0;
            up += current[i] != above[i];
        }
        if (up < plain) {
            rows[at] = 2;
            for (std::size_t i = 0; i < rowBytes; ++i)
                row[i] = static_cast<std::uint8_t>(current[i] - above[i]);
        }
        above.swap(current);
    }
}

// Appends the IDAT chunk holding rows compressed. With the rows filtered,
// level 4 is the knee for a 1000 x 1000 picture of 50 curves and fills: about
// 7 ms for a file as small as the strongest level's (png_bench), where level 3
// is a tenth larger and level 5 a few per cent smaller for a sixth longer.
bool AppendImageData(QByteArray& out, const std::vector<std::uint8_t>& rows)
{
    z_stream stream{};
    if (deflateInit2(&stream, 4, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    std::vector<std::uint8_t> packed(deflateBound(&stream, rows.size()));
    stream.next_in = const_cast<Bytef*>(rows.data());
    stream.avail_in = static_cast<uInt>(rows.size());
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    const int status = deflate(&stream, Z_FINISH);
    const std::size_t size = packed.size() - stream.avail_out;
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        return false;
    AppendChunk(out, "IDAT", packed.data(), size);
    return true;
}

} // namespace

bool EncodePng(const QImage& image, QByteArray& out)
{
    out.clear();
    if (image.isNull())
        return false;
    try {
        const bool opaque = !image.hasAlphaChannel();
        const QImage::Format format = opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32;
        const QImage pixels = image.format() == format ? image : image.convertToFormat(format);
        if (pixels.isNull())
            return false;
        // Rows of 2^31 bytes and more do not fit one deflate call.
        if (static_cast<double>(pixels.width()) * pixels.height() * 5 >= 2147483647.0)
            return false;

        auto palette = std::make_unique<TPaletteIndex>();
        std::vector<std::uint8_t> rows;
        const bool indexed = PaletteRows(pixels, opaque, *palette, rows);
        if (!indexed)
            TrueColorRows(pixels, opaque, rows);
        ChooseFilters(rows, rows.size() / static_cast<std::size_t>(pixels.height()) - 1);

        static const char signature[] = "\x89PNG\r\n\x1a\n";
        out.append(signature, 8);
        std::uint8_t header[13];
        PutU32(header, static_cast<std::uint32_t>(pixels.width()));
        PutU32(header + 4, static_cast<std::uint32_t>(pixels.height()));
        header[8] = 8;                            // bits per sample or index
        header[9] = indexed ? 3 : opaque ? 2 : 6; // palette, RGB, RGBA
        header[10] = header[11] = header[12] = 0; // deflate, adaptive filters, no interlace
        AppendChunk(out, "IHDR", header, sizeof header);
        if (indexed) {
            std::vector<std::uint8_t> entries, alphas;
            bool anyAlpha = false;
            for (const QRgb color : palette->Colors) {
                entries.push_back(static_cast<std::uint8_t>(qRed(color)));
                entries.push_back(static_cast<std::uint8_t>(qGreen(color)));
                entries.push_back(static_cast<std::uint8_t>(qBlue(color)));
                alphas.push_back(static_cast<std::uint8_t>(qAlpha(color)));
                anyAlpha = anyAlpha || qAlpha(color) != 255;
            }
            AppendChunk(out, "PLTE", entries.data(), entries.size());
            if (anyAlpha)
                AppendChunk(out, "tRNS", alphas.data(), alphas.size());
        }
        if (!AppendImageData(out, rows)) {
            out.clear();
            return false;
        }
        AppendChunk(out, "IEND", nullptr, 0);
        return true;
    } catch (const std::bad_alloc&) {
        out.clear();
        return false;
    }
}

} // namespace curvex
