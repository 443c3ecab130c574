#pragma once

// One description of a record's fields serves both directions: a field
// function template called with a TRecordEncoder writes the disk image, called
// with a TRecordDecoder it reads it back and refuses anything the encoder
// could not have produced (the limits given with each field).

#include "platform/color.h"
#include "platform/font.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace curvex {

using TBytes = std::vector<std::uint8_t>;

inline constexpr int ExtBytes = 10;

// Allowed values of an extended field; every one must be finite.
struct TExtRange {
    long double Lo = -std::numeric_limits<long double>::max();
    long double Hi = std::numeric_limits<long double>::max();
};

inline constexpr int Int16Min = -32768;
inline constexpr int Int16Max = 32767;

class TRecordEncoder {
public:
    explicit TRecordEncoder(TBytes& out) : Out(out) {}

    void Byte(std::uint8_t value, int = 0, int = 255) { Out.push_back(value); }
    void Bool(bool value) { Out.push_back(value ? 1 : 0); }
    // The low 16 bits.
    void Int16(int value, int = Int16Min, int = Int16Max)
    {
        Out.push_back(static_cast<std::uint8_t>(value & 0xFF));
        Out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    }
    void Int32(int value, int = std::numeric_limits<int>::min(), int = std::numeric_limits<int>::max())
    {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            Out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void Color(TColor value) { Int32(static_cast<int>(value)); }
    // The 80-bit x87 image of the value.
    void Ext(long double value, TExtRange = {})
    {
        std::uint8_t image[sizeof(long double)] = {};
        std::memcpy(image, &value, ExtBytes);
        Out.insert(Out.end(), image, image + ExtBytes);
    }
    // Length byte, the text cut to capacity, then blanks up to capacity.
    void Str(const std::string& text, int capacity)
    {
        const std::size_t length = std::min<std::size_t>(text.size(), static_cast<std::size_t>(capacity));
        Out.push_back(static_cast<std::uint8_t>(length));
        Out.insert(Out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
        Out.insert(Out.end(), static_cast<std::size_t>(capacity) - length, ' ');
    }
    // Bytes whose content the reader ignores; written as zeros.
    void Skip(int count) { Out.insert(Out.end(), static_cast<std::size_t>(count), 0); }
    // Checks across fields concern only the reader.
    bool Check(bool) { return true; }

private:
    TBytes& Out;
};

// Stops at the first refused field; Ok() then stays false and the target
// fields may hold partial values.
class TRecordDecoder {
public:
    TRecordDecoder(const std::uint8_t* data, std::size_t size) : Data(data), Size(size) {}

    bool Ok() const { return Good && Pos == Size; }

    void Byte(std::uint8_t& value, int lo = 0, int hi = 255)
    {
        if (Take(1) && InRange(Data[Pos - 1], lo, hi))
            value = Data[Pos - 1];
    }
    void Bool(bool& value)
    {
        if (Take(1) && InRange(Data[Pos - 1], 0, 1))
            value = Data[Pos - 1] != 0;
    }
    void Int16(int& value, int lo = Int16Min, int hi = Int16Max)
    {
        if (!Take(2))
            return;
        const int v = static_cast<std::int16_t>(Data[Pos - 2] | Data[Pos - 1] << 8);
        if (InRange(v, lo, hi))
            value = v;
    }
    void Int32(int& value, int lo = std::numeric_limits<int>::min(), int hi = std::numeric_limits<int>::max())
    {
        std::uint32_t bits = 0;
        if (!Raw(bits))
            return;
        const auto v = static_cast<std::int32_t>(bits);
        if (InRange(v, lo, hi))
            value = v;
    }
    // The writer's colours never have the top byte set.
    void Color(TColor& value)
    {
        std::uint32_t bits = 0;
        if (Raw(bits) && Check((bits >> 24) == 0))
            value = bits;
    }
    // Only canonical finite images inside the range (the integer bit set
    // exactly when the exponent is not zero).
    void Ext(long double& value, TExtRange range = {})
    {
        if (!Take(ExtBytes))
            return;
        const std::uint8_t* image = Data + Pos - ExtBytes;
        const bool integerBit = (image[7] & 0x80) != 0;
        const bool zeroExponent = image[8] == 0 && (image[9] & 0x7F) == 0;
        if (!Check(integerBit != zeroExponent))
            return;
        long double v = 0.0L;
        std::memcpy(&v, image, ExtBytes);
        if (Check(std::isfinite(v) && v >= range.Lo && v <= range.Hi))
            value = v;
    }
    void Str(std::string& text, int capacity)
    {
        if (!Take(static_cast<std::size_t>(capacity) + 1))
            return;
        const std::uint8_t* start = Data + Pos - capacity - 1;
        if (InRange(start[0], 0, capacity))
            text.assign(reinterpret_cast<const char*>(start + 1), start[0]);
    }
    void Skip(int count) { Take(static_cast<std::size_t>(count)); }

    // For checks across fields.
    bool Check(bool condition)
    {
        Good = Good && condition;
        return Good;
    }

private:
    bool Take(std::size_t count)
    {
        if (!Check(Pos + count <= Size))
            return false;
        Pos += count;
        return true;
    }
    template <class T> bool InRange(T value, int lo, int hi) { return Check(value >= lo && value <= hi); }
    bool Raw(std::uint32_t& bits)
    {
        if (!Take(4))
            return false;
        bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= static_cast<std::uint32_t>(Data[Pos - 4 + i]) << (8 * i);
        return true;
    }

    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t Pos = 0;
    bool Good = true;
};

inline constexpr int FontNameCapacity = 31;
inline constexpr int FontRecordSize = 39;

// The face name is cut to FontNameCapacity characters on writing.
template <class Io, class Font> void FontFields(Io& io, Font& font)
{
    io.Str(font.Name, FontNameCapacity);
    io.Color(font.Color);
    io.Byte(font.Style, 0, fsBold | fsItalic | fsUnderline | fsStrikeOut);
    io.Int16(font.Size, 1, Int16Max);
}

} // namespace curvex
