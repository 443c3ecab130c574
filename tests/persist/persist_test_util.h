/*
 * Helpers for tests that save graph files, patch their bytes and load them again. ReadAll and
 * WriteAll move a whole file to and from a byte vector, and the Put functions change that vector
 * in place, after which FixChecksums has to run last. TSample2D writes the content to be saved,
 * while Load2DFile reads a file back through the container and the 2D body.
 */
#pragma once

#include "graph2d/func_2d_obj.h"
#include "graph2d/func_2d_win.h"
#include "graph2d/graph_2d_file.h"
#include "persist/graph_file.h"
#include "window/window_kind.h"
#include "window/window_records.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace curvex::testing {

using TFileBytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty vector, the same result as an empty file.
inline TFileBytes ReadAll(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return TFileBytes(data.begin(), data.end());
}

// A failed ASSERT leaves only this helper; the calling test goes on.
inline void WriteAll(const std::string& path, const TFileBytes& bytes)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

inline std::uint16_t ByteSum(const TFileBytes& bytes, std::size_t end)
{
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < end; ++i)
        sum = static_cast<std::uint16_t>(sum + bytes[i]);
    return sum;
}

// Low byte first, with the sign kept: FE FF gives -2.
inline int Int16At(const TFileBytes& bytes, std::size_t offset)
{
    return static_cast<std::int16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

inline void PutInt16(TFileBytes& bytes, std::size_t offset, int value)
{
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// Copies the ten bytes that hold the value of an x87 long double and leaves out its padding.
inline void PutExt(TFileBytes& bytes, std::size_t offset, long double value)
{
    std::memcpy(bytes.data() + offset, &value, 10);
}

// Makes both checksums right again after a patch.
inline void FixChecksums(TFileBytes& bytes)
{
    // The order matters: the sum at the end also covers bytes 61 and 62, which this line writes.
    PutInt16(bytes, 61, ByteSum(bytes, 61));
    PutInt16(bytes, bytes.size() - 2, ByteSum(bytes, bytes.size() - 2));
}

inline std::unique_ptr<TFunc2DObj> NewFunc2D() { return std::make_unique<TFunc2DObj>(); }

inline std::unique_ptr<TFunc2DObj> MakeFunc2D(const std::string& text)
{
    auto function = NewFunc2D();
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(function->Calc().SetFunction(TVarSet::vsX, text));
    return function;
}

// The content of a window, ready to be saved.
struct TSample2D {
    QSize BitmapSize{400, 300};
    TView2D View;
    TSettings2D Settings;
    TFontSpec LabelFont = CreateSystemFont();
    TFuncList Functions;
    TLabelList Labels;
    TFloodFillList Fills;

    // The file a 2D window holding this content writes.
    bool Save(const std::string& path) const
    {
        // The lambda reads the members through this while the call runs, so Save writes their
        // present values.
        return WriteGraphFile(path, Cartesian2DKind().Code, BitmapSize, [this](TGraphFileWriter& writer) {
            Write2DGraphBody(writer, {View, LabelFont, Functions, Labels, Fills}, Settings);
        });
    }
    // The same file in memory.
    QByteArray Image() const
    {
        return GraphFileImage(Cartesian2DKind().Code, BitmapSize, [this](TGraphFileWriter& writer) {
            Write2DGraphBody(writer, {View, LabelFont, Functions, Labels, Fills}, Settings);
        });
    }
};

// Reads a 2D file as opening it does: the container, the kind code (another
// kind is refused as corrupt), then the body the 2D window reads.
inline bool Load2DFile(const std::string& path, TGraph2DData& data)
{
    TGraphFileReader reader;
    int kind = 0;
    if (!reader.Open(path, kind))
        return false;
    if (kind != Cartesian2DKind().Code) {
        ReportCorruptFile();
        reader.Close();
        return false;
    }
    // NewFunc2D is passed as the factory that makes the loaded functions.
    return Load2DGraphData(reader, NewFunc2D, data);
}

class TPersistTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const
    {
        return Dir.filePath(QString::fromStdString(name)).toStdString();
    }
    // The folder is removed with its content when the fixture of a test is destroyed.
    QTemporaryDir Dir;
};

} // namespace curvex::testing
